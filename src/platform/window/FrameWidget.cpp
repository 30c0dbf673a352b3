#include "platform/window/FrameWidget.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QTimer>
#include <utility>

#include "platform/kernel/Kernel.h"
#include "platform/menu/MenuBarPeer.h"
#include "platform/window/TWindow.h"
#include "platform/window/WindowPeer.h"

namespace {

// Alt+Space opens a window's system menu where the window manager leaves the key to the
// window. Most window managers take it for a menu of their own before any window sees it (their
// grab on the root window comes first), so the keys that open a window's context menu, which
// they leave alone, open the system menu too: the menu key and Shift+F10.
bool OpensSystemMenu(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  return (event.key() == Qt::Key_Space && (modifiers & Qt::AltModifier)) ||
         (event.key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
         (event.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

}  // namespace

FrameWidget::FrameWidget(TWindow* window) : QWidget(nullptr, Qt::Window), window_(window) {}

void FrameWidget::closeEvent(QCloseEvent* event) {
  // The window object closes itself (or refuses); Qt must not do it behind its back.
  event->ignore();
  if (window_ && window_->HWindow) {
    Kernel::Current().SendInput(window_->HWindow, WM_CLOSE, 0, 0);
  }
}

void FrameWidget::keyPressEvent(QKeyEvent* event) {
  if (OpensSystemMenu(*event) && window_ && window_->GetPeer()) {
    window_->GetPeer()->ShowSystemMenu(0, 0);
    return;
  }
  if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier && window_ &&
      window_->GetPeer() && window_->GetPeer()->MenuBar()) {
    window_->GetPeer()->MenuBar()->EnterKeyboardMode();
    return;
  }
  // The keys a dialog works with reach the window as WM_KEYDOWN; Shift+Tab is Tab with Shift.
  static const std::pair<int, UINT> kKeys[] = {
      {Qt::Key_Return, VK_RETURN}, {Qt::Key_Enter, VK_RETURN}, {Qt::Key_Escape, VK_ESCAPE},
      {Qt::Key_Tab, VK_TAB},       {Qt::Key_Backtab, VK_TAB},  {Qt::Key_Space, VK_SPACE},
      {Qt::Key_Left, VK_LEFT},     {Qt::Key_Right, VK_RIGHT},  {Qt::Key_Up, VK_UP},
      {Qt::Key_Down, VK_DOWN},     {Qt::Key_PageUp, VK_PRIOR}, {Qt::Key_PageDown, VK_NEXT},
      {Qt::Key_Home, VK_HOME},     {Qt::Key_End, VK_END},      {Qt::Key_Delete, VK_DELETE},
      {Qt::Key_F1, VK_F1},
  };
  for (const auto& [key, virtualKey] : kKeys) {
    if (event->key() == key && window_ && window_->HWindow) {
      Kernel& core = Kernel::Current();
      core.SetShiftDown(event->key() == Qt::Key_Backtab ||
                        (event->modifiers() & Qt::ShiftModifier));
      core.SendInput(window_->HWindow, WM_KEYDOWN, virtualKey, 0);
      core.SetShiftDown(false);
      return;
    }
  }
  QWidget::keyPressEvent(event);
}

void FrameWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (window_ && window_->GetPeer()) window_->GetPeer()->FrameResized();
}

void FrameWidget::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // A window without a minimise box that the window manager minimised anyway comes back, once
  // the window manager has finished with it.
  if (event->type() == QEvent::WindowStateChange && isMinimized()) {
    QTimer::singleShot(0, this, [this] {
      if (window_ && window_->GetPeer()) window_->GetPeer()->KeepShown();
    });
  }
}
