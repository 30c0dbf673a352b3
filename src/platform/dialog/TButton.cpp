/*
 * A push button drawn in one of two ways, chosen by its template class: pictures looked up by
 * identifier and state, or a plain raised face with centred text. While the left button is held,
 * mouse tracking keeps pressed_ in step with whether the pointer is inside. Only a release over
 * the still-pressed button sends BN_CLICKED; the space bar and Click send it directly. The button
 * repaints only when its pressed state actually changes.
 */
#include "platform/dialog/TButton.h"

#include <strings.h>
#include <string>

#include "platform/gdi/GdiObject.h"
#include "platform/gdi/GdiRegistry.h"
#include "platform/window/WindowApi.h"

namespace {

// The pictures have no disabled state: a disabled button shows its normal picture faded
// towards the button face, with the dark outlines kept a shade darker than the rest.
void Dim(QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      int grey = qGray(line[x]);
      // Dark pixels (grey below 64) become 128, and the rest land near 192: grey 255 gives 213,
      // and grey 100 gives 162.
      int faded = grey < 64 ? 128 : 192 + (grey - 192) / 3;
      line[x] = qRgb(faded, faded, faded);
    }
  }
}

}  // namespace

TButton::TButton(TWindow* parent, int id) : TControl(parent, id) {
  Attr.Style |= WS_TABSTOP;
}

const ResponseTable& TButton::Table() {
  static const ResponseTable table(&TControl::Table(),
                                   {
                                       OnMessage(WM_LBUTTONDOWN, &TButton::WMLButtonDown),
                                       OnMessage(WM_MOUSEMOVE, &TButton::WMMouseMove),
                                       OnMessage(WM_LBUTTONUP, &TButton::WMLButtonUp),
                                       OnMessage(WM_KEYDOWN, &TButton::WMKeyDown),
                                   });
  return table;
}

bool TButton::IsPicture() const {
  return strcasecmp(ControlClass.c_str(), "PictureButton") == 0;
}

std::string TButton::PictureName(int state) const {
  // The state indexes this array, so only 0 to 2 are valid. Numbered pictures are id + 1000 + 2000
  // × state; for example, id 7 focused gives 5007.
  static const char* const kSuffix[] = {"", "_PRESSED", "_FOCUSED"};
  switch (Attr.Id) {
    case IDOK:
      return std::string("OKBUTTON") + kSuffix[state];
    case IDCANCEL:
      return std::string("CANCELBUTTON") + kSuffix[state];
    case IDHELP:
      return std::string("HELPBUTTON") + kSuffix[state];
    default:
      return std::to_string(Attr.Id + 1000 + 2000 * state);
  }
}

BOOL TButton::Create() {
  // Sizing happens only before the window exists; without a normal picture, the template size
  // stays.
  if (!HWindow && IsPicture()) {
    // A picture button is as large as its picture.
    if (HBITMAP picture = LoadBitmap(0, PictureName(0).c_str())) {
      BITMAP info;
      GetObject(picture, sizeof info, &info);
      Attr.W = info.bmWidth;
      Attr.H = info.bmHeight;
      DeleteObject(picture);
    }
  }
  return TControl::Create();
}

void TButton::Paint(HDC dc, PAINTSTRUCT&) {
  if (IsPicture()) {
    PaintPicture(dc);
  } else {
    PaintPlain(dc);
  }
}

void TButton::PaintPicture(HDC dc) {
  // Pressed wins over focused. A disabled button always shows its normal picture, then dimmed.
  int state = pressed_ ? 1 : HasFocus() ? 2 : 0;
  if (!IsEnabled()) state = 0;
  HBITMAP picture = LoadBitmap(0, PictureName(state).c_str());
  if (!picture) return;
  if (!IsEnabled()) {
    // Dimming changes the loaded picture's image in place, before it is copied.
    if (GdiObject* object = GdiRegistry::Current()->Find(picture)) Dim(object->image);
  }
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(memory, picture);
  RECT r;
  GetClientRect(HWindow, &r);
  // Copies only the client area, with the picture's top left at the button's top left.
  BitBlt(dc, 0, 0, r.right, r.bottom, memory, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  DeleteDC(memory);
  DeleteObject(picture);
}

void TButton::PaintPlain(HDC dc) {
  RECT r;
  GetClientRect(HWindow, &r);
  HPEN dark = CreatePen(PS_SOLID, 1, RGB(128, 128, 128));
  HPEN light = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(LTGRAY_BRUSH));
  Rectangle(dc, 0, 0, r.right, r.bottom);
  // Raised edges, sunk while pressed.
  SelectObject(dc, pressed_ ? dark : light);
  MoveTo(dc, 1, r.bottom - 2);
  LineTo(dc, 1, 1);
  LineTo(dc, r.right - 1, 1);
  SelectObject(dc, pressed_ ? light : dark);
  MoveTo(dc, 1, r.bottom - 2);
  LineTo(dc, r.right - 2, r.bottom - 2);
  LineTo(dc, r.right - 2, 0);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(dark);
  DeleteObject(light);

  HFONT font = CreateDialogFont();
  HGDIOBJ oldFont = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, IsEnabled() ? RGB(0, 0, 0) : RGB(128, 128, 128));
  SetTextAlign(dc, TA_CENTER | TA_TOP);
  SIZE size;
  GetTextExtentPoint(dc, Title.c_str(), static_cast<int>(Title.size()), &size);
  int shift = pressed_ ? 1 : 0;
  // The text is centred horizontally and vertically, and nudged one pixel right and down while
  // pressed.
  TextOut(dc, r.right / 2 + shift, (r.bottom - size.cy) / 2 + shift, Title.c_str(),
          static_cast<int>(Title.size()));
  SelectObject(dc, oldFont);
  DeleteObject(font);
}

bool TButton::Inside(LPARAM point) const {
  RECT r;
  GetClientRect(HWindow, &r);
  // Coordinates are signed 16-bit, so a pointer left of or above the button reads negative and
  // counts as outside.
  int x = static_cast<std::int16_t>(LOWORD(point));
  int y = static_cast<std::int16_t>(HIWORD(point));
  return x >= 0 && y >= 0 && x < r.right && y < r.bottom;
}

void TButton::SetPressed(bool pressed) {
  // No repaint happens when the state is unchanged, so moves inside the button cost nothing.
  if (pressed == pressed_) return;
  pressed_ = pressed;
  Invalidate(nullptr, TRUE);
}

void TButton::WMLButtonDown(TMessage& msg) {
  if (!IsEnabled()) return;
  TControl::WMLButtonDown(msg);
  tracking_ = true;
  SetPressed(true);
}

void TButton::WMMouseMove(TMessage& msg) {
  // While the button is held, leaving it releases its look and returning presses it again.
  if (tracking_) SetPressed(Inside(msg.LParam));
}

void TButton::WMLButtonUp(TMessage& msg) {
  if (!tracking_) return;
  tracking_ = false;
  // A click needs the press still shown and the release inside the button.
  bool clicked = pressed_ && Inside(msg.LParam);
  SetPressed(false);
  // The notification may close the dialog; nothing touches the button after it.
  if (clicked) Notify(BN_CLICKED);
}

void TButton::WMKeyDown(TMessage& msg) {
  if (msg.WParam == VK_SPACE) Click();
}

// Unlike a mouse click, this needs no prior press and sends BN_CLICKED at once when the button is
// enabled.
void TButton::Click() {
  if (!IsEnabled()) return;
  SetPressed(false);
  Notify(BN_CLICKED);
}
