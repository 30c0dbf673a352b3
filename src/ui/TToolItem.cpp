/*
 * One toolbar button. The constructor loads its pictures by resource name and the destructor
 * deletes them. The toolbar sets Down and Enabled, asks HitTest whether a point falls on it and
 * has it paint itself with Draw.
 */
#include "ui/TToolItem.h"

#include "platform/context/Api.h"

// Rect's right and bottom lie one past the button, as PtInRect treats them; a null bitmap name
// leaves that handle 0.
TToolItem::TToolItem(TWindow*, int actOnRelease, int commandId, int left, int top, int width,
                     int height, const char* bitmapName, const char* pressedBitmapName, int frame3D,
                     int outline, int enabled)
    : ActOnRelease(static_cast<std::int16_t>(actOnRelease)),
      Outline(static_cast<std::int16_t>(outline)),
      Frame3D(static_cast<std::int16_t>(frame3D)),
      Enabled(static_cast<std::int16_t>(enabled)),
      Rect{left, top, left + width, top + height},
      CommandId(static_cast<std::int16_t>(commandId)) {
  if (bitmapName) Bitmap = LoadBitmap(0, bitmapName);
  if (pressedBitmapName) PressedBitmap = LoadBitmap(0, pressedBitmapName);
}

TToolItem::~TToolItem() {
  if (Bitmap) DeleteObject(Bitmap);
  if (PressedBitmap) DeleteObject(PressedBitmap);
}

BOOL TToolItem::HitTest(POINT point) const {
  return Enabled && PtInRect(&Rect, point);
}

// i insets the picture by one pixel for the outline and one for the frame; p shifts it one pixel
// right and down while a framed button is pressed. With outline, frame and Down, i = 2 and p = 1,
// so the picture starts at l + 3, t + 3.
void TToolItem::Draw(HDC dc, HBRUSH faceBrush, HPEN shadowPen) {
  const int i = (Outline ? 1 : 0) + (Frame3D ? 1 : 0);
  const int p = (Down && Frame3D) ? 1 : 0;
  const int l = Rect.left, t = Rect.top, r = Rect.right, b = Rect.bottom;

  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
  HGDIOBJ oldBrush = SelectObject(dc, faceBrush);

  if (Outline) {
    Rectangle(dc, l, t, r, b);
  } else {
    FillRect(dc, &Rect, faceBrush);
  }

  // The pressed picture is used only when there is one; without any picture, only the face or
  // outline is drawn and the frame is left out.
  HBITMAP picture = (Down && PressedBitmap) ? PressedBitmap : Bitmap;
  if (picture) {
    BITMAP size{};
    GetObject(picture, sizeof size, &size);
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ oldBitmap = SelectObject(memory, picture);
    // MERGECOPY ANDs the picture with the selected face brush, dimming a disabled button.
    BitBlt(dc, l + i + p, t + i + p, size.bmWidth, size.bmHeight, memory, 0, 0,
           Enabled ? SRCCOPY : MERGECOPY);
    SelectObject(memory, oldBitmap);
    DeleteDC(memory);

    if (Frame3D) {
      // Lit edges: white when up, shadow when pressed; ranges include both ends, LineTo
      // leaves out its end point.
      SelectObject(dc, Down ? shadowPen : GetStockObject(WHITE_PEN));
      // The frame lies just outside the inset: with l = 0 and i = 2 the lit left edge is at x 1.
      // An up button also gets a two-pixel shadow at its right and bottom.
      MoveTo(dc, l + i - 1, t + i - 1);
      LineTo(dc, l + i - 1, b - i + 1);
      MoveTo(dc, l + i - 1, t + i - 1);
      LineTo(dc, r - i + 1, t + i - 1);
      if (!Down) {
        SelectObject(dc, shadowPen);
        MoveTo(dc, r - i, t + i - 1);
        LineTo(dc, r - i, b - i + 1);
        MoveTo(dc, l + i - 1, b - i);
        LineTo(dc, r - i + 1, b - i);
        MoveTo(dc, r - i - 1, t + i);
        LineTo(dc, r - i - 1, b - i);
        MoveTo(dc, l + i, b - i - 1);
        LineTo(dc, r - i, b - i - 1);
      }
    }
  }

  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
}
