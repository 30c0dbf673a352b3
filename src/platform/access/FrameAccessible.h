#pragma once

#include <QAccessibleWidget>

class TWindow;

// A top-level window or dialog as assistive technology sees it: its caption as its name, its
// menu bar and controls as its children, the control with the dialog's focus as its focus.
class FrameAccessible : public QAccessibleWidget {
 public:
  explicit FrameAccessible(QWidget* frame);

  QAccessible::Role role() const override;
  QString text(QAccessible::Text t) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* focusChild() const override;

 private:
  TWindow* Window() const;
};
