/*
 * Records modal blocking from Qt's WindowBlocked and WindowUnblocked events, then passes every
 * event on to QWidget.
 */
#include "platform/help/HelpFrame.h"

#include <QEvent>

HelpFrame::HelpFrame() : QWidget(nullptr, Qt::Window) {}

bool HelpFrame::event(QEvent* event) {
  if (event->type() == QEvent::WindowBlocked) blocked_ = true;
  if (event->type() == QEvent::WindowUnblocked) blocked_ = false;
  return QWidget::event(event);
}
