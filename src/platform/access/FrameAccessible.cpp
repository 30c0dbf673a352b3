/*
 * Describes a top-level frame to Qt accessibility through the TWindow it shows. A TDialog reports
 * the dialog role, the caption serves as the name, and the children, their indexes and the focused
 * child come from AccessTree and the dialog's focus control instead of Qt's widget children.
 */
#include "platform/access/FrameAccessible.h"

#include <QWidget>

#include "platform/access/AccessTree.h"
#include "platform/dialog/TControl.h"
#include "platform/dialog/TDialog.h"

FrameAccessible::FrameAccessible(QWidget* frame) : QAccessibleWidget(frame, QAccessible::Window) {}

TWindow* FrameAccessible::Window() const {
  return AccessTree::WindowOf(object());
}

QAccessible::Role FrameAccessible::role() const {
  return dynamic_cast<TDialog*>(Window()) ? QAccessible::Dialog : QAccessible::Window;
}

QString FrameAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Name) return widget()->windowTitle();
  return QAccessibleWidget::text(t);
}

int FrameAccessible::childCount() const {
  return static_cast<int>(AccessTree::ChildrenOf(Window()).size());
}

QAccessibleInterface* FrameAccessible::child(int index) const {
  return AccessTree::Child(Window(), index);
}

int FrameAccessible::indexOfChild(const QAccessibleInterface* child) const {
  return AccessTree::IndexOf(Window(), child);
}

QAccessibleInterface* FrameAccessible::focusChild() const {
  if (auto* dialog = dynamic_cast<TDialog*>(Window()); dialog && dialog->FocusControl()) {
    return QAccessible::queryAccessibleInterface(AccessTree::ObjectOf(dialog->FocusControl()));
  }
  // A window that is not a dialog, or a dialog with no focus control, uses Qt's own focus lookup.
  return QAccessibleWidget::focusChild();
}
