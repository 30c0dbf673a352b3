#pragma once

#include <memory>

#include "platform/dialog/TControl.h"

class QScrollBar;

// A scroll bar, horizontal unless its style has SBS_VERT. It moves its own position when the
// user scrolls: by LineMagnitude for the arrows and arrow keys, by PageMagnitude for clicks
// beside the thumb, to the thumb while it is dragged; the position stays inside the range. Each
// move is reported to the parent as WM_HSCROLL (or WM_VSCROLL) with the scroll code in wParam
// and the position and the bar's handle in lParam; SB_ENDSCROLL follows every finished action.
class TScrollBar : public TControl {
 public:
  TScrollBar(TWindow* parent, int id);
  ~TScrollBar() override;

  int LineMagnitude = 1;
  int PageMagnitude = 10;

  void SetupWindow() override;
  void Destroy() override;

  void SetRange(int low, int high);
  int GetPosition() const { return position_; }
  // Sets the position, kept inside the range.
  void SetPosition(int position);

  // Platform internals: the Qt bar, and a scroll action as the user makes it.
  QScrollBar* Widget() const;
  void UserScroll(UINT code, int thumbPosition = 0);

  const ResponseTable& Responses() const override { return Table(); }
  static const ResponseTable& Table();

 protected:
  void EnableChanged() override;
  void FocusChanged() override;
  void WMKeyDown(TMessage& msg);

 private:
  bool Vertical() const { return (ControlStyle() & SBS_VERT) != 0; }
  // Moves to the position of a finished scroll action and tells the parent.
  void Scrolled(UINT code, int position);
  void Report(UINT code);
  void ShowPosition();

  int low_ = 0;
  int high_ = 100;
  int position_ = 0;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
