#pragma once

#include <QWidget>

class QMenu;
class QPainter;
class TWindow;

// The frame and caption bar that the platform draws itself for windows whose style asks for
// less than window managers draw (no sizing frame, no minimise or maximise box: the clock, the
// dialogs, the message box): a thin black border, the system-menu box if the window has a
// system menu, and the frame's title centred in the active or inactive caption colour.
// Dragging the caption moves the window through the window system; the box and a right click
// open the system menu, a double click on the box closes the window.
class NonClientArea : public QWidget {
 public:
  // window may be null (a box that is not a platform window): then there is no system menu.
  NonClientArea(QWidget* frame, TWindow* window, bool menuBox);
  void Detach() { window_ = nullptr; }

  // Whether a top-level window of this style gets the platform's own frame.
  static bool WantedFor(unsigned long style);
  // Where the client area sits inside the own frame.
  static QMargins Insets();

  // Caption colours: active bar and text, inactive bar and text.
  static constexpr unsigned ActiveCaption = 0x000080;
  static constexpr unsigned ActiveCaptionText = 0xFFFFFF;
  static constexpr unsigned InactiveCaption = 0xFFFFFF;
  static constexpr unsigned InactiveCaptionText = 0x000000;
  // The caption bar's text area, in the frame's coordinates.
  QRect TextArea() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  bool InMenuBox(QPoint at) const;
  QMenu* OpenSystemMenu(QPoint at);
  void DrawMenuBox(QPainter& painter) const;

  TWindow* window_;
  bool menuBox_;
};
