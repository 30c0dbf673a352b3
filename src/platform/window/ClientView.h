#pragma once

#include <QString>
#include <QWidget>

#include "platform/kernel/WinTypes.h"

class TWindow;

// The widget that shows a window's surface and turns mouse input into the window's messages.
class ClientView : public QWidget {
 public:
  ClientView(TWindow* window, QWidget* parent);
  void Detach() { window_ = nullptr; }
  TWindow* Window() const { return window_; }
  // Whether a change of the texts drawn is announced (a status bar's), not only read on request.
  void SetAnnounced(bool announced) { announced_ = announced; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void SendMouse(UINT message, QMouseEvent* event);
  // A text that changed on the surface is told to assistive technology once it is shown.
  void AnnounceText();
  TWindow* window_;
  QString shownText_;
  bool announced_ = false;
};
