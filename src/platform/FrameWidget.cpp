#include "platform/FrameWidget.h"

#include <QCloseEvent>

#include "platform/PlatformCore.h"
#include "platform/TWindow.h"

FrameWidget::FrameWidget(TWindow* window) : QWidget(nullptr, Qt::Window), window_(window) {}

void FrameWidget::closeEvent(QCloseEvent* event) {
  // The window object closes itself (or refuses); Qt must not do it behind its back.
  event->ignore();
  if (window_ && window_->HWindow) {
    Platform::Current().Core().Send(window_->HWindow, WM_CLOSE, 0, 0);
    Platform::Current().Core().SchedulePump();
  }
}
