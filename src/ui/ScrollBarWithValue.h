#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/kernel/WinTypes.h"

class TScrollBar;
class TStatic;
class TWindow;
struct TMessage;

// A dialog's scroll bar with the text of its value beside it: set up with its range and steps,
// enabled and disabled together, the text caught up once a scroll action has finished (while
// the thumb is dragged the text keeps the value before).
class ScrollBarWithValue {
 public:
  // The text of a value, as the dialog words it ("5 Minuten", "10 W").
  using Format = std::function<std::string(int value)>;

  ScrollBarWithValue(TWindow* dialog, int barId, int textId, Format format);
  ~ScrollBarWithValue();
  ScrollBarWithValue(const ScrollBarWithValue&) = delete;
  ScrollBarWithValue& operator=(const ScrollBarWithValue&) = delete;

  // In the dialog's SetupWindow. A value outside the range puts the bar at its nearest end;
  // the text shows the value as given until the first scroll.
  void Setup(int low, int high, int line, int page, int value);
  void Enable(BOOL enable);
  // The bar's notification, as the dialog's response table hands it on.
  void Scrolled(const TMessage& msg);
  int Value() const;
  TScrollBar& Bar() { return *bar_; }

 private:
  void Show(int value);

  std::unique_ptr<TScrollBar> bar_;
  std::unique_ptr<TStatic> text_;
  Format format_;
};
