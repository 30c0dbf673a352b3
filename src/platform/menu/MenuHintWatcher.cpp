#include "platform/menu/MenuHintWatcher.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <cstdint>

#include "platform/kernel/Kernel.h"
#include "platform/kernel/WinConstants.h"
#include "platform/menu/MenuApi.h"

MenuHintWatcher::MenuHintWatcher(QObject* parent, HWND window, HMENU handle, bool system)
    : QObject(parent), window_(window), handle_(handle), system_(system) {}

void MenuHintWatcher::SendMenuSelect(HWND window, WPARAM item, UINT flags, HMENU menu) {
  if (!Kernel::Exists()) return;
  Kernel::Current().SendInput(window, WM_MENUSELECT, item,
                              MAKELONG(static_cast<WORD>(flags),
                                       static_cast<WORD>(reinterpret_cast<std::uintptr_t>(menu))));
}

void MenuHintWatcher::WatchMenu(QMenu* menu, HWND window, HMENU handle, bool system) {
  auto* watcher = new MenuHintWatcher(menu, window, handle, system);
  menu->installEventFilter(watcher);
}

void MenuHintWatcher::WatchBar(QMenuBar* bar, HWND window, HMENU handle) {
  auto* watcher = new MenuHintWatcher(bar, window, handle, false);
  bar->installEventFilter(watcher);
  // A title chosen with the keyboard shows the hint of its pull-down menu, as opening it would;
  // asked once the bar has settled, since it takes the focus after highlighting the title.
  QObject::connect(bar, &QMenuBar::hovered, watcher, [watcher, bar, window, handle](QAction*) {
    QTimer::singleShot(0, watcher, [watcher, bar, window, handle] {
      QAction* action = bar->activeAction();
      if (!watcher->keyboardMode_ || !action || !action->menu() || action->menu()->isVisible())
        return;
      const auto popup = static_cast<std::uintptr_t>(action->data().toULongLong());
      if (popup) SendMenuSelect(window, popup, MF_POPUP, handle);
    });
  });
}

void MenuHintWatcher::EnterKeyboardMode(QWidget* frame) {
  // The menu bar listens to its window for Alt pressed and let go alone.
  QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
  QApplication::sendEvent(frame, &override);
  QApplication::sendEvent(frame, &press);
  QApplication::sendEvent(frame, &release);
}

bool MenuHintWatcher::eventFilter(QObject* watched, QEvent* event) {
  if (auto* menu = qobject_cast<QMenu*>(watched); menu && event->type() == QEvent::MouseMove) {
    QAction* action = menu->actionAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    const bool gap = !action || action->isSeparator();
    if (gap && !onGap_) {
      SendMenuSelect(window_, 0, MF_SEPARATOR | MF_MOUSESELECT | (system_ ? MF_SYSMENU : 0),
                     handle_);
    } else if (!gap && onGap_) {
      action->hover();  // back on the item Qt still holds current: its hint again
    }
    onGap_ = gap;
  }
  auto* bar = qobject_cast<QMenuBar*>(watched);
  if (!bar) return false;
  if (event->type() == QEvent::FocusIn &&
      static_cast<QFocusEvent*>(event)->reason() == Qt::MenuBarFocusReason) {
    keyboardMode_ = true;
  }
  const bool escape =
      event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
  const bool leaving =
      escape || event->type() == QEvent::FocusOut || event->type() == QEvent::MouseButtonPress;
  if (keyboardMode_ && leaving) {
    // Leaving keyboard mode without a menu open ends the browsing.
    for (QAction* action : bar->actions()) {
      if (action->menu() && action->menu()->isVisible()) return false;
    }
    keyboardMode_ = false;
    SendMenuSelect(window_, 0, 0xFFFF, 0);
    // A bar that keeps the focus would take the next Alt without telling.
    QTimer::singleShot(0, bar, [bar] {
      if (bar->hasFocus() && !bar->activeAction()) bar->clearFocus();
    });
  }
  return false;
}
