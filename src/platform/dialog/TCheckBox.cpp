/*
 * A check box drawn as a white square, with a cross when checked, and its title beside it. A left
 * press followed by a release inside the box, or the space bar, calls Press. Press flips the check
 * for automatic boxes and sends BN_CLICKED. BM_GETCHECK and BM_SETCHECK read and set the same
 * check_ state.
 */
#include "platform/dialog/TCheckBox.h"

#include <algorithm>

#include "platform/gdi/GdiApi.h"
#include "platform/window/WindowApi.h"

TCheckBox::TCheckBox(TWindow* parent, int id) : TControl(parent, id) {
  Attr.Style |= BS_AUTOCHECKBOX | WS_TABSTOP;
}

const ResponseTable& TCheckBox::Table() {
  static const ResponseTable table(&TControl::Table(),
                                   {
                                       OnMessage(WM_LBUTTONDOWN, &TCheckBox::WMLButtonDown),
                                       OnMessage(WM_LBUTTONUP, &TCheckBox::WMLButtonUp),
                                       OnMessage(WM_KEYDOWN, &TCheckBox::WMKeyDown),
                                       OnMessage(BM_GETCHECK, &TCheckBox::BMGetCheck),
                                       OnMessage(BM_SETCHECK, &TCheckBox::BMSetCheck),
                                   });
  return table;
}

void TCheckBox::SetCheck(int state) {
  if (state == check_) return;
  check_ = state;
  if (HWindow) Invalidate(nullptr, TRUE);
}

bool TCheckBox::IsAutomatic() const {
  // The low four style bits hold the button kind; only BS_AUTOCHECKBOX toggles by itself.
  return (ControlStyle() & 0x0F) == BS_AUTOCHECKBOX;
}

void TCheckBox::Clicked() {
  // Any state other than checked, including one set by BM_SETCHECK, becomes checked.
  if (IsAutomatic()) SetCheck(check_ == BF_CHECKED ? BF_UNCHECKED : BF_CHECKED);
}

void TCheckBox::Press() {
  if (!IsEnabled()) return;
  Clicked();
  Notify(BN_CLICKED);
}

void TCheckBox::WMLButtonDown(TMessage& msg) {
  if (!IsEnabled()) return;
  TControl::WMLButtonDown(msg);
  tracking_ = true;
}

void TCheckBox::WMLButtonUp(TMessage& msg) {
  // A release counts only after an earlier enabled press on this box; releasing outside does
  // nothing.
  if (!tracking_) return;
  tracking_ = false;
  RECT r;
  GetClientRect(HWindow, &r);
  int x = static_cast<std::int16_t>(LOWORD(msg.LParam));
  int y = static_cast<std::int16_t>(HIWORD(msg.LParam));
  if (x >= 0 && y >= 0 && x < r.right && y < r.bottom) Press();
}

void TCheckBox::WMKeyDown(TMessage& msg) {
  if (msg.WParam == VK_SPACE) Press();
}

void TCheckBox::BMGetCheck(TMessage& msg) {
  msg.Result = check_;
}

void TCheckBox::BMSetCheck(TMessage& msg) {
  // The state is taken from wParam as given.
  SetCheck(static_cast<int>(msg.WParam));
}

void TCheckBox::PaintMark(HDC dc, int size, int top) {
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
  Rectangle(dc, 0, top, size, top + size);
  if (check_ == BF_CHECKED) {
    // A cross from corner to corner.
    MoveTo(dc, 2, top + 2);
    LineTo(dc, size - 2, top + size - 2);
    MoveTo(dc, size - 3, top + 2);
    LineTo(dc, 1, top + size - 2);
  }
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
}

void TCheckBox::Paint(HDC dc, PAINTSTRUCT&) {
  RECT r;
  GetClientRect(HWindow, &r);
  HFONT font = CreateDialogFont();
  HGDIOBJ oldFont = SelectObject(dc, font);
  SIZE text;
  GetTextExtentPoint(dc, "X", 1, &text);
  // The square is 12 pixels, or the client height when that is smaller, and is centred vertically.
  int size = std::min(12, static_cast<int>(r.bottom));
  PaintMark(dc, size, (r.bottom - size) / 2);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, IsEnabled() ? RGB(0, 0, 0) : RGB(128, 128, 128));
  SetTextAlign(dc, TA_LEFT | TA_TOP);
  TextOut(dc, size + 4, (r.bottom - text.cy) / 2, Title.c_str(), static_cast<int>(Title.size()));
  if (HasFocus()) {
    // A dotted focus mark under the text.
    DWORD extent = GetTextExtent(dc, Title.c_str(), static_cast<int>(Title.size()));
    // Example: height 16 and text height 13 give row 14, which is kept within the last row, 15.
    // Setting every second pixel makes the dots.
    int y = std::min(static_cast<int>(r.bottom) - 1, (r.bottom + text.cy) / 2);
    for (int x = size + 4; x < size + 4 + LOWORD(extent); x += 2) SetPixel(dc, x, y, 0);
  }
  SelectObject(dc, oldFont);
  DeleteObject(font);
}
