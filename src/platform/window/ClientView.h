#pragma once

#include <QWidget>

#include "platform/kernel/WinTypes.h"

class TWindow;

// The widget that shows a window's surface and turns mouse input into the window's messages.
class ClientView : public QWidget {
 public:
  ClientView(TWindow* window, QWidget* parent);
  void Detach() { window_ = nullptr; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void SendMouse(UINT message, QMouseEvent* event);
  TWindow* window_;
};
