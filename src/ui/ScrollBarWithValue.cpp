/*
 * Pairs a TScrollBar with a TStatic that shows its value through the caller's Format. The value
 * text is updated only at Setup and at the end of a scroll action.
 */
#include "ui/ScrollBarWithValue.h"

#include <utility>

#include "platform/dialog/TScrollBar.h"
#include "platform/dialog/TStatic.h"
#include "platform/window/WindowApi.h"

namespace {

// Room for the value's text.
constexpr int kTextLength = 64;

}  // namespace

// Both controls are bound to the dialog by id; their windows exist only once the dialog's
// SetupWindow has run.
ScrollBarWithValue::ScrollBarWithValue(TWindow* dialog, int barId, int textId, Format format)
    : bar_(std::make_unique<TScrollBar>(dialog, barId)),
      text_(std::make_unique<TStatic>(dialog, textId, kTextLength)),
      format_(std::move(format)) {}

ScrollBarWithValue::~ScrollBarWithValue() = default;

// The step sizes are set first, then the range, and only then the position, so the position is
// placed within the new range.
void ScrollBarWithValue::Setup(int low, int high, int line, int page, int value) {
  bar_->LineMagnitude = line;
  bar_->PageMagnitude = page;
  bar_->SetRange(low, high);
  bar_->SetPosition(value);
  // Shows the value as passed, not the bar's position after clamping; for example, 1200 with a
  // high of 999 reads "1200" while the thumb sits at 999.
  Show(value);
}

void ScrollBarWithValue::Enable(BOOL enable) {
  EnableWindow(bar_->HWindow, enable);
  // The text is greyed along with the bar, so a disabled value does not look editable.
  EnableWindow(text_->HWindow, enable);
}

void ScrollBarWithValue::Scrolled(const TMessage& msg) {
  // The bar moves itself; the text catches up once a scroll action is finished.
  if (msg.WParam != SB_ENDSCROLL) return;
  Show(bar_->GetPosition());
}

// Reads the bar, so the result always lies in its range, even when the text showed something else.
int ScrollBarWithValue::Value() const {
  return bar_->GetPosition();
}

void ScrollBarWithValue::Show(int value) {
  text_->SetText(format_(value).c_str());
}
