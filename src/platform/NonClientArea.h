#pragma once

#include <QWidget>

class TWindow;

// The frame and caption bar that the platform draws itself for a small window whose style asks
// for less than window managers draw (no sizing frame, no minimise or maximise box): a thin
// black border, the system-menu box and the caption text centred in the active or inactive
// caption colour. Dragging the caption moves the window through the window system; the box
// and a right click open the system menu, a double click on the box closes the window.
class NonClientArea : public QWidget {
 public:
  NonClientArea(TWindow* window, QWidget* frame);
  void Detach() { window_ = nullptr; }

  // Whether a top-level window of this style gets the platform's own frame.
  static bool WantedFor(unsigned long style);

  // Caption colours: active bar and text, inactive bar and text.
  static constexpr unsigned ActiveCaption = 0x000080;
  static constexpr unsigned ActiveCaptionText = 0xFFFFFF;
  static constexpr unsigned InactiveCaption = 0xFFFFFF;
  static constexpr unsigned InactiveCaptionText = 0x000000;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  bool InMenuBox(QPoint at) const;
  void OpenSystemMenu(QPoint at);
  void DrawMenuBox(class QPainter& painter) const;

  TWindow* window_;
};
