#pragma once

#include <QWidget>

// The top-level widget of the help window. It keeps track of whether a modal dialog blocks its
// input, so that the help window can show that it stays usable beside the dialog that opened it.
class HelpFrame : public QWidget {
 public:
  HelpFrame();
  bool Blocked() const { return blocked_; }

 protected:
  bool event(QEvent* event) override;

 private:
  bool blocked_ = false;
};
