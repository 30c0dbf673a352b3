/*
 * Exposes one button of a drawn toolbar, found by its index in the toolbar widget's AccessNotes,
 * as a leaf push button with a single press action. Every call looks the button up again through
 * ButtonOf. So a bar that is gone, or a list that no longer reaches the index, makes the interface
 * invalid, nameless, disabled and without effect. Pressing sends a left button down and up at the
 * button's centre to the toolbar window through the kernel.
 */
#include "platform/access/ToolButtonAccessible.h"

#include "platform/access/AccessNames.h"
#include "platform/access/AccessNotes.h"
#include "platform/access/AccessTree.h"
#include "platform/kernel/Kernel.h"
#include "platform/window/TWindow.h"

namespace {

const AccessNotes::Button* ButtonOf(QWidget* bar, int index) {
  const AccessNotes* notes = AccessNotes::Of(bar, false);
  // A negative index, or one at or past the end of the list, finds no button.
  if (!notes || index < 0 || index >= static_cast<int>(notes->buttons.size())) return nullptr;
  return &notes->buttons[static_cast<size_t>(index)];
}

}  // namespace

ToolButtonAccessible::ToolButtonAccessible(QWidget* bar, int index) : bar_(bar), index_(index) {}

bool ToolButtonAccessible::isValid() const {
  return bar_ && ButtonOf(bar_, index_);
}

QWindow* ToolButtonAccessible::window() const {
  return bar_ ? bar_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* ToolButtonAccessible::parent() const {
  return bar_ ? QAccessible::queryAccessibleInterface(bar_) : nullptr;
}

QString ToolButtonAccessible::text(QAccessible::Text t) const {
  const AccessNotes::Button* button = ButtonOf(bar_, index_);
  if (!button || t != QAccessible::Name) return QString();
  return AccessNames::OfCommand(AccessTree::WindowOf(bar_), button->command);
}

QRect ToolButtonAccessible::rect() const {
  const AccessNotes::Button* button = ButtonOf(bar_, index_);
  if (!button) return QRect();
  // The noted rectangle is in the bar's coordinates; only its corner is mapped to the screen, and
  // the size is kept.
  return QRect(bar_->mapToGlobal(button->rect.topLeft()), button->rect.size());
}

QAccessible::State ToolButtonAccessible::state() const {
  QAccessible::State s;
  const AccessNotes::Button* button = ButtonOf(bar_, index_);
  s.disabled = !button || !button->enabled;
  s.invisible = !bar_ || !bar_->isVisible();
  return s;
}

void* ToolButtonAccessible::interface_cast(QAccessible::InterfaceType t) {
  return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                           : nullptr;
}

QStringList ToolButtonAccessible::actionNames() const {
  return {pressAction()};
}

void ToolButtonAccessible::doAction(const QString& actionName) {
  const AccessNotes::Button* button = ButtonOf(bar_, index_);
  TWindow* bar = AccessTree::WindowOf(bar_);
  if (actionName != pressAction() || !button || !button->enabled || !bar) return;
  // A click in the button's middle, down and up, as the mouse would make it.
  const QPoint middle = button->rect.center();
  // Client coordinates packed as the mouse message carries them, with x in the low word and y in
  // the high word; a centre at (30, 12) gives 12 * 65536 + 30 = 786462.
  const LPARAM point = MAKELONG(static_cast<WORD>(middle.x()), static_cast<WORD>(middle.y()));
  Kernel::Current().SendInput(bar->HWindow, WM_LBUTTONDOWN, 0, point);
  Kernel::Current().SendInput(bar->HWindow, WM_LBUTTONUP, 0, point);
}
