/*
 * Builds a flat accessibility hierarchy from the platform's windows instead of from Qt's widget
 * nesting. Each window maps to one object: its frame, its Qt list or bar, or its client view. A
 * framed window's children are its visible menu bar followed by its shown, frameless child
 * windows, or a dialog's controls in their stored order. A window's accessible parent is the frame
 * of its nearest framed ancestor. Child and IndexOf rebuild the list on each call, so indexes
 * follow the current visibility.
 */
#include "platform/access/AccessTree.h"

#include <QAccessible>
#include <QListWidget>
#include <QMenuBar>
#include <QScrollBar>
#include <QWidget>

#include "platform/dialog/TDialog.h"
#include "platform/dialog/TListBox.h"
#include "platform/dialog/TScrollBar.h"
#include "platform/dialog/TStatic.h"
#include "platform/menu/MenuBarPeer.h"
#include "platform/window/ClientView.h"
#include "platform/window/FrameWidget.h"
#include "platform/window/TWindow.h"
#include "platform/window/WindowPeer.h"

namespace AccessTree {

TWindow* WindowOf(const QObject* object) {
  if (const auto* view = dynamic_cast<const ClientView*>(object)) return view->Window();
  if (const auto* frame = dynamic_cast<const FrameWidget*>(object)) return frame->Window();
  return nullptr;
}

QObject* ObjectOf(TWindow* window) {
  WindowPeer* peer = window ? window->GetPeer() : nullptr;
  if (!peer) return nullptr;
  if (peer->Frame()) return peer->Frame();
  if (auto* list = dynamic_cast<TListBox*>(window); list && list->Widget()) return list->Widget();
  if (auto* bar = dynamic_cast<TScrollBar*>(window); bar && bar->Widget()) return bar->Widget();
  return peer->View();
}

QList<QObject*> ChildrenOf(TWindow* window) {
  QList<QObject*> children;
  WindowPeer* peer = window ? window->GetPeer() : nullptr;
  // Only framed windows list children here; a window drawn on a view reports none.
  if (!peer || !peer->Frame()) return children;
  if (peer->MenuBar() && peer->MenuBar()->Bar()->isVisibleTo(peer->Frame())) {
    children.append(peer->MenuBar()->Bar());
  }
  std::vector<TWindow*> windows = window->Children();
  if (auto* dialog = dynamic_cast<TDialog*>(window)) {
    windows.assign(dialog->Controls().begin(), dialog->Controls().end());
  }
  for (TWindow* child : windows) {
    WindowPeer* inner = child->GetPeer();
    // An owned window (the clock, a dialog) is a window of its own, not a part of this one.
    if (!inner || inner->Frame() || !inner->View() || inner->View()->isHidden()) continue;
    // A static text with nothing to show yet says nothing.
    if (auto* label = dynamic_cast<TStatic*>(child);
        label && label->Title.empty() && (label->ControlStyle() & 0x0F) != SS_ICON) {
      // Reached only for untitled statics that are not icons; an untitled icon stays listed
      // because it shows a picture.
      continue;
    }
    if (QObject* object = ObjectOf(child)) children.append(object);
  }
  return children;
}

QAccessibleInterface* ParentOf(TWindow* window) {
  // The search starts at the parent, so a framed window never returns itself, and a window with no
  // framed ancestor gets null.
  for (TWindow* up = window ? window->Parent : nullptr; up; up = up->Parent) {
    if (up->GetPeer() && up->GetPeer()->Frame()) {
      return QAccessible::queryAccessibleInterface(up->GetPeer()->Frame());
    }
  }
  return nullptr;
}

QAccessibleInterface* Child(TWindow* window, int index) {
  const QList<QObject*> children = ChildrenOf(window);
  if (index < 0 || index >= children.size()) return nullptr;
  return QAccessible::queryAccessibleInterface(children[index]);
}

int IndexOf(TWindow* window, const QAccessibleInterface* child) {
  if (!child) return -1;
  // The interface's object is looked up in the freshly rebuilt list; the result is -1 for null or
  // for an object that is not listed.
  return static_cast<int>(ChildrenOf(window).indexOf(child->object()));
}

}  // namespace AccessTree
