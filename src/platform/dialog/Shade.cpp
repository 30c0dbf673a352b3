/*
 * Draws the shade styles with one-pixel pens: a recessed panel outline, or a single two-tone line
 * in shadow grey against white.
 */
#include "platform/dialog/Shade.h"

#include "platform/gdi/GdiApi.h"

namespace {

constexpr COLORREF kShadow = RGB(128, 128, 128);
constexpr COLORREF kLight = RGB(255, 255, 255);

// Each line gets its own pen, and the previous pen is restored before the new one is deleted.
void Line(HDC dc, COLORREF color, int x1, int y1, int x2, int y2) {
  HPEN pen = CreatePen(PS_SOLID, 1, color);
  HGDIOBJ old = SelectObject(dc, pen);
  MoveTo(dc, x1, y1);
  LineTo(dc, x2, y2);
  SelectObject(dc, old);
  DeleteObject(pen);
}

}  // namespace

void Shade::Draw(HDC dc, const RECT& box, int style) {
  const int l = box.left;
  const int t = box.top;
  // Right and bottom become inclusive pixel coordinates; an empty box is left undrawn.
  const int r = box.right - 1;
  const int b = box.bottom - 1;
  if (r < l || b < t) return;
  switch (style) {
    case RecessedPanel:
      // Light falls from the top left: the panel's upper and left edges lie in shadow.
      Line(dc, kShadow, l, b, l, t);
      // End points are one past the last pixel, since LineTo does not draw its final point.
      Line(dc, kShadow, l, t, r + 1, t);
      Line(dc, kLight, l + 1, b, r + 1, b);
      Line(dc, kLight, r, t + 1, r, b);
      break;
    case HorizontalLine:
      Line(dc, kShadow, l, t, r + 1, t);
      // The second tone is drawn only when the box is at least two pixels high. VerticalLine and
      // RaisedLine test width and height the same way.
      if (b > t) Line(dc, kLight, l, t + 1, r + 1, t + 1);
      break;
    case VerticalLine:
      Line(dc, kShadow, l, t, l, b + 1);
      if (r > l) Line(dc, kLight, l + 1, t, l + 1, b + 1);
      break;
    case RaisedLine:
      Line(dc, kLight, l, t, r + 1, t);
      if (b > t) Line(dc, kShadow, l, b, r + 1, b);
      break;
    default:
      break;
  }
}
