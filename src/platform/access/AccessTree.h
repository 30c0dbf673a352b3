#pragma once

#include <QList>

class QAccessibleInterface;
class QObject;
class TWindow;

// How the windows hang together for assistive technology: a top-level window holds its menu
// bar and its child windows (a dialog its controls, in the order of its template), flat, so
// that the view a window draws on never shows as a layer of its own.
namespace AccessTree {

// The window a frame or client view shows, or null.
TWindow* WindowOf(const QObject* object);
// The object that stands for a window: the frame of a top-level window, the Qt list or bar of a
// list box or scroll bar, else the view it draws on.
QObject* ObjectOf(TWindow* window);
// What the window's object lists as its children.
QList<QObject*> ChildrenOf(TWindow* window);
// The accessible object of the top-level window that holds window.
QAccessibleInterface* ParentOf(TWindow* window);
// The interface of the object at index among a window's children, or null.
QAccessibleInterface* Child(TWindow* window, int index);
int IndexOf(TWindow* window, const QAccessibleInterface* child);

}  // namespace AccessTree
