/*
 * Drives a window's Qt menu bar as a test user would, reaching it through the window registered
 * for the HWND and that window's peer. Every call gives false, or an empty description, when the
 * window, its peer or its menu bar is missing. OpenMenu takes the first visible pull-down as the
 * open one. OpenPopup hides any other before showing its own, and Choose hides the open menu
 * before triggering, so the command arrives with the menu closed. Describe flattens the bar into
 * one string.
 */
#include "platform/testing/MenuDriver.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>

#include "platform/context/PlatformCore.h"
#include "platform/menu/MenuBarPeer.h"
#include "platform/window/TWindow.h"
#include "platform/window/WindowPeer.h"

namespace {

MenuBarPeer* BarOf(HWND window) {
  TWindow* w = Platform::Current().Core().Find(window);
  return w && w->GetPeer() ? w->GetPeer()->MenuBar() : nullptr;
}

// Only the bar's own pull-downs are looked at, not the submenus inside them.
QMenu* OpenMenu(MenuBarPeer* bar) {
  for (QAction* action : bar->Bar()->actions()) {
    if (action->menu() && action->menu()->isVisible()) return action->menu();
  }
  return nullptr;
}

// A separator gives "-"; any other item gives its text, followed by its states in parentheses. For
// example, a disabled, checked "Save" becomes "Save(grayed,checked)".
std::string DescribeAction(QAction* action) {
  if (action->isSeparator()) return "-";
  std::string text = action->text().toStdString();
  std::string state;
  if (!action->isEnabled()) state += "grayed";
  if (action->isChecked()) {
    if (!state.empty()) state += ',';
    state += "checked";
  }
  return state.empty() ? text : text + "(" + state + ")";
}

}  // namespace

bool MenuDriver::OpenPopup(HWND window, int position) {
  MenuBarPeer* bar = BarOf(window);
  QMenu* popup = bar ? bar->PopupAt(position) : nullptr;
  if (!popup) return false;
  if (QMenu* open = OpenMenu(bar); open && open != popup) open->hide();
  // Opened at point (0,0), not under its title on the bar.
  popup->popup(QPoint(0, 0));
  return true;
}

bool MenuDriver::Hover(HWND window, UINT command) {
  MenuBarPeer* bar = BarOf(window);
  QAction* action = bar ? bar->ActionFor(command) : nullptr;
  if (!action) return false;
  // Makes Qt emit the item's hover signal without any mouse event.
  action->hover();
  return true;
}

bool MenuDriver::HoverSeparator(HWND window) {
  MenuBarPeer* bar = BarOf(window);
  QMenu* open = bar ? OpenMenu(bar) : nullptr;
  if (!open) return false;
  for (QAction* action : open->actions()) {
    if (!action->isSeparator()) continue;
    // A move event with no buttons, aimed at the separator's centre. It is sent synchronously, so
    // the menu has reacted before the call returns.
    const QPointF at = open->actionGeometry(action).center();
    QMouseEvent move(QEvent::MouseMove, at, open->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(open, &move);
    return true;
  }
  return false;
}

bool MenuDriver::Close(HWND window) {
  MenuBarPeer* bar = BarOf(window);
  QMenu* open = bar ? OpenMenu(bar) : nullptr;
  if (!open) return false;
  open->hide();
  return true;
}

bool MenuDriver::Choose(HWND window, UINT command) {
  MenuBarPeer* bar = BarOf(window);
  QAction* action = bar ? bar->ActionFor(command) : nullptr;
  // A disabled item cannot be chosen, as for a person; the open menu then stays open.
  if (!action || !action->isEnabled()) return false;
  // Choosing closes the menu first, then the command arrives.
  if (QMenu* open = OpenMenu(bar)) open->hide();
  action->trigger();
  return true;
}

std::string MenuDriver::Describe(HWND window) {
  MenuBarPeer* bar = BarOf(window);
  if (!bar) return "";
  std::string text;
  // Titles follow each other with nothing between them, and a title without a menu adds no
  // brackets, e.g. "File[Open|-]Help".
  for (QAction* top : bar->Bar()->actions()) {
    text += top->text().toStdString();
    if (QMenu* menu = top->menu()) {
      text += "[";
      bool first = true;
      for (QAction* item : menu->actions()) {
        if (!first) text += '|';
        text += DescribeAction(item);
        first = false;
      }
      text += "]";
    }
  }
  return text;
}
