/*
 * Draws one filled rectangle per call inside the activity area, with a random place, size and
 * palette colour. A set restart flag first whitens the whole area and is then cleared, so only a
 * period's first call wipes the rectangles drawn before.
 */
#include "display/DrawRandomRectangle.h"

#include "display/ActivityWindow.h"
#include "display/RandomIndex.h"
#include "display/RectanglePalette.h"
#include "platform/window/WindowApi.h"

namespace {

void PaintAreaWhite(const ActivityWindow& target) {
  const RECT area = target.Area();
  if (IsEmptyArea(area)) return;
  HDC dc = GetDC(target.Window);
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(WHITE_PEN));
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
  Rectangle(dc, area.left, area.top, area.right, area.bottom);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  ReleaseDC(target.Window, dc);
}

}  // namespace

void DrawRandomRectangle(const ActivityWindow& target, std::int16_t& restart) {
  if (restart) {
    PaintAreaWhite(target);
    restart = 0;
  }
  // W and H leave a margin of one pixel on every side of the area.
  const RECT area = target.Area();
  const int top = area.top;
  const int W = area.right - 2;
  const int H = area.bottom - top - 2;
  if (W < 1 || H < 1) return;  // no room for even one pixel inside the margin

  // x runs from 1 to W and w from 1 to W - x + 1, so x + w never passes W + 1; for example, W = 10
  // and x = 10 force w = 1.
  const int x = RandomIndex(W) + 1;
  const int y = RandomIndex(H) + 1;
  const int w = RandomIndex(W - x + 1) + 1;
  const int h = RandomIndex(H - y + 1) + 1;
  const int i = RandomIndex(RectanglePaletteTables::kSize);

  const COLORREF colour =
      RGB(RectanglePalette.Red[i], RectanglePalette.Green[i], RectanglePalette.Blue[i]);
  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  HBRUSH brush = CreateSolidBrush(colour);
  HDC dc = GetDC(target.Window);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  Rectangle(dc, x, top + y, x + w, top + y + h);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  ReleaseDC(target.Window, dc);
  // The pen and brush are deleted only after they are deselected and the context is released,
  // because GDI will not delete an object that is still selected.
  DeleteObject(pen);
  DeleteObject(brush);
}
