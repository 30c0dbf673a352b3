#include "ui/TStatusBar.h"

#include "platform/context/Api.h"

namespace {

// Where the state panel's text lies: from the separator's left edge to the text (the separator
// is six pixels wide, its inner line the last of them, then the three pixels of ground that the
// section text has too), and from the text's end to the bar's right edge (its sunken edge at
// four pixels, then the same three pixels of ground).
constexpr int kStateTextInset = 9;
constexpr int kStateTextEnd = 7;

}  // namespace

TStatusBar::TStatusBar(TWindow* parent, const char* title) : TWindow(parent, title) {
  SeparatorBitmap = LoadBitmap(0, "STATUSBARSEPARATOR");
  Attr.Style |= WS_CHILD | WS_VISIBLE;
}

TStatusBar::~TStatusBar() {
  if (SeparatorBitmap) DeleteObject(SeparatorBitmap);
}

void TStatusBar::GetWindowClass(WNDCLASS& wndClass) {
  TWindow::GetWindowClass(wndClass);
  wndClass.hbrBackground = GetStockObject(LTGRAY_BRUSH);
}

void TStatusBar::SetupWindow() {
  TWindow::SetupWindow();
  SetAccessRole(HWindow, ACCESS_STATUSBAR);
  FitToParent();
}

void TStatusBar::FitToParent() {
  if (!Parent) return;
  RECT r;
  GetClientRect(Parent->HWindow, &r);
  MoveWindow(HWindow, 0, r.bottom - Height, r.right, Height, TRUE);
}

int TStatusBar::SetSeparator(int index, int x) {
  if (index != 0) return 0;
  SectionStarts = static_cast<std::int16_t>(x);
  if (Mode == 0) InvalidateRect(HWindow, nullptr, TRUE);
  return 1;
}

int TStatusBar::SetText(int index, const char* text) {
  if (index != 0) return 0;
  SectionTexts = text ? text : "";
  InvalidateIfMode(0);
  return 1;
}

int TStatusBar::ClearText(int index) {
  if (index != 0) return 0;
  SectionTexts.clear();
  InvalidateIfMode(0);
  return 1;
}

void TStatusBar::SetMode(int mode) {
  if (mode == Mode) return;
  Mode = static_cast<std::int16_t>(mode);
  InvalidateRect(HWindow, nullptr, TRUE);
}

void TStatusBar::SetHintText(const char* text) {
  HintText = text ? text : "";
  InvalidateIfMode(1);
}

void TStatusBar::ClearHintText() {
  HintText.clear();
  InvalidateIfMode(1);
}

void TStatusBar::SetStateText(const char* text) {
  const std::string next = text ? text : "";
  if (next == StateText) return;
  StateText = next;
  InvalidateIfMode(0);
}

void TStatusBar::InvalidateIfMode(int mode) {
  // The old text must go too, so the bar is erased before it is drawn again.
  if (Mode == mode) InvalidateRect(HWindow, nullptr, TRUE);
}

void TStatusBar::Paint(HDC dc, PAINTSTRUCT&) {
  FitToParent();
  PaintBar(dc);
}

void TStatusBar::Redraw() {
  HDC dc = GetDC(HWindow);
  RECT r;
  GetClientRect(HWindow, &r);
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(LTGRAY_BRUSH));
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
  SelectObject(dc, oldBrush);
  // From here on the same steps as a paint, placing the bar first.
  FitToParent();
  PaintBar(dc);
  ReleaseDC(HWindow, dc);
}

void TStatusBar::PaintBar(HDC dc) {
  RECT rect;
  GetClientRect(HWindow, &rect);
  const int l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;

  MoveTo(dc, l, t);
  LineTo(dc, r, t);

  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(WHITE_PEN));
  MoveTo(dc, l, t + 1);
  LineTo(dc, r - 1, t + 1);
  MoveTo(dc, l + 3, b - 3);
  LineTo(dc, r - 3, b - 3);

  HPEN grey = CreatePen(PS_SOLID, 1, RGB(128, 128, 128));
  SelectObject(dc, grey);
  MoveTo(dc, l + 1, b - 1);
  LineTo(dc, r, b - 1);
  MoveTo(dc, l + 3, t + 3);
  LineTo(dc, r - 3, t + 3);
  SelectObject(dc, oldPen);
  DeleteObject(grey);

  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ oldBitmap = SelectObject(memory, SeparatorBitmap);
  BitBlt(dc, l - 3, t + 1, SeparatorWidth, SeparatorHeight, memory, 0, 0, SRCCOPY);
  BitBlt(dc, r - 3, t + 1, SeparatorWidth, SeparatorHeight, memory, 0, 0, SRCCOPY);
  if (Mode == 0 && SectionStarts != NoSeparator) {
    BitBlt(dc, SectionStarts, t + 1, SeparatorWidth, SeparatorHeight, memory, 0, 0, SRCCOPY);
  }
  SelectObject(memory, oldBitmap);
  DeleteDC(memory);

  DrawTexts();
}

void TStatusBar::DrawTexts() {
  HDC dc = GetDC(HWindow);
  HGDIOBJ oldFont = SelectObject(dc, GetStockObject(ANSI_VAR_FONT));
  SetBkMode(dc, TRANSPARENT);
  if (Mode == 1) {
    TextOut(dc, 6, 3, HintText.c_str(), static_cast<int>(HintText.size()));
  } else if (SectionStarts != NoSeparator) {
    TextOut(dc, SectionStarts + 6, 3, SectionTexts.c_str(), static_cast<int>(SectionTexts.size()));
  }
  if (Mode == 0 && !StateText.empty()) DrawStatePanel(dc);
  SelectObject(dc, oldFont);
  ReleaseDC(HWindow, dc);
}

// The state panel sits at the right end, a separator at its left edge like a section's. It is
// drawn last and over a cleared ground, so a long section text runs under it, not through it.
void TStatusBar::DrawStatePanel(HDC dc) {
  RECT rect;
  GetClientRect(HWindow, &rect);
  SIZE size{};
  GetTextExtentPoint(dc, StateText.c_str(), static_cast<int>(StateText.size()), &size);
  const int start = rect.right - kStateTextEnd - size.cx - kStateTextInset;
  RECT ground{start, rect.top + 4, rect.right - 3, rect.bottom - 3};
  FillRect(dc, &ground, GetStockObject(LTGRAY_BRUSH));
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ oldBitmap = SelectObject(memory, SeparatorBitmap);
  BitBlt(dc, start, rect.top + 1, SeparatorWidth, SeparatorHeight, memory, 0, 0, SRCCOPY);
  SelectObject(memory, oldBitmap);
  DeleteDC(memory);
  TextOut(dc, start + kStateTextInset, 3, StateText.c_str(), static_cast<int>(StateText.size()));
}
