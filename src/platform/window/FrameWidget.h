#pragma once

#include <QWidget>

class TWindow;

// The top-level widget of a window: the window system frames it. A close request from the
// window system becomes WM_CLOSE, and the window decides.
class FrameWidget : public QWidget {
 public:
  explicit FrameWidget(TWindow* window);
  void Detach() { window_ = nullptr; }
  TWindow* Window() const { return window_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  // Tab and Shift+Tab belong to the window (a dialog moves its own focus), not to Qt's chain.
  bool focusNextPrevChild(bool) override { return false; }

 private:
  TWindow* window_;
};
