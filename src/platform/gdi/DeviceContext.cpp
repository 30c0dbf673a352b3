/*
 * Draws shapes, pixels, text and block transfers into a QImage: a memory context's selected bitmap
 * or a window's surface, chosen by Target, which also yields the clip. Pens, brushes and fonts are
 * handles looked up in the GDI registry on each call; a null pen or brush drops the outline or
 * fill. Drawing on a window also tells its surface which area was covered or which text was
 * written. Block transfers combine pattern, source and destination bit by bit through a ternary
 * raster operation.
 */
#include "platform/gdi/DeviceContext.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/gdi/GdiObject.h"
#include "platform/gdi/GdiRegistry.h"
#include "platform/gdi/OverstrikeGlyphs.h"
#include "platform/gdi/Rasterizer.h"
#include "platform/gdi/Surface.h"

namespace {

QRgb ToRgb(COLORREF color) {
  return qRgb(GetRValue(color), GetGValue(color), GetBValue(color));
}

COLORREF ToColorRef(QRgb rgb) {
  return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// The raster operation that copies the source, by far the most common one.
constexpr BYTE kSourceCopy = 0xCC;

// Applies a ternary raster operation to 24-bit colours: bit n of the operation's index byte is
// the result for pattern, source and destination bits forming the number n = P*4 + S*2 + D.
QRgb Rop3(BYTE op, QRgb p, QRgb s, QRgb d) {
  // The loop gives the same result for this operation; both paths force the alpha byte opaque.
  if (op == kSourceCopy) return (s & 0x00FFFFFF) | 0xFF000000;
  QRgb result = 0;
  for (int n = 0; n < 8; ++n) {
    if (!(op & (1 << n))) continue;
    // Each term keeps the bits where P, S and D match n's pattern, so OR-ing the terms op selects
    // works on all 24 colour bits at once.
    QRgb term = ((n & 4) ? p : ~p) & ((n & 2) ? s : ~s) & ((n & 1) ? d : ~d);
    result |= term;
  }
  return (result & 0x00FFFFFF) | 0xFF000000;
}

// Puts a box into order and applies the null pen's shrink on the right and bottom.
QRect Box(int left, int top, int right, int bottom, bool nullPen) {
  // Example: Box(10, 10, 0, 0, true) swaps to 0..10, and the null pen shrinks it to QRect(0, 0, 9,
  // 9); a negative size becomes 0.
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  if (nullPen) {
    --right;
    --bottom;
  }
  return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

// Whether the centre of pixel (x, y) lies in the ellipse that fills the box.
bool InEllipse(const QRect& box, int x, int y) {
  // Pixel centres are normalised by the half-axes: in the box (0, 0, 10, 10), pixel (0, 0) gives
  // dx = dy = -0.9, a sum of 1.62, so that corner lies outside.
  double a = box.width() / 2.0;
  double b = box.height() / 2.0;
  double dx = (x + 0.5 - (box.left() + a)) / a;
  double dy = (y + 0.5 - (box.top() + b)) / b;
  return dx * dx + dy * dy <= 1.0;
}

// The counter-clockwise angle on the screen of a point seen from the centre, in 0..2 pi.
double ScreenAngle(double dx, double dy) {
  // dy is negated because screen rows grow downward, so a point straight above the centre gives
  // pi/2.
  double angle = std::atan2(-dy, dx);
  return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}

}  // namespace

DeviceContext::DeviceContext(GdiRegistry& gdi, Kind kind, HWND window)
    : kind(kind), window(window), gdi_(gdi) {
  // New contexts start with the stock black pen, white brush and system font; only memory contexts
  // get the registry's default bitmap.
  pen = gdi.Stock(BLACK_PEN);
  brush = gdi.Stock(WHITE_BRUSH);
  font = gdi.Stock(SYSTEM_FONT);
  if (kind == Kind::Memory) bitmap = gdi.DefaultBitmap();
}

// Returns null when no bitmap or surface is found or its image is null; otherwise clip is the
// image rectangle, narrowed by paintClip when one is set.
QImage* DeviceContext::Target(QRect& clip) const {
  QImage* image = nullptr;
  if (kind == Kind::Memory) {
    if (GdiObject* selected = gdi_.Find(bitmap)) image = &selected->image;
  } else if (Surface* surface = gdi_.FindSurface(window)) {
    image = &surface->Image();
  }
  if (!image || image->isNull()) return nullptr;
  clip = image->rect();
  if (paintClip) clip = clip.intersected(*paintClip);
  return image;
}

Surface* DeviceContext::WindowSurface() const {
  return kind == Kind::Memory ? nullptr : gdi_.FindSurface(window);
}

void DeviceContext::MarkChanged() const {
  if (kind == Kind::Memory) return;
  if (Surface* surface = gdi_.FindSurface(window)) surface->Changed();
}

const GdiObject* DeviceContext::Selected(HGDIOBJ handle) const {
  return gdi_.Find(handle);
}

std::optional<QRgb> DeviceContext::PenColor() const {
  const GdiObject* selected = Selected(pen);
  // A pen or brush missing from the registry or marked null gives no colour, which callers treat
  // as no outline or no fill.
  if (!selected || selected->null) return std::nullopt;
  return ToRgb(selected->color);
}

std::optional<QRgb> DeviceContext::BrushColor() const {
  const GdiObject* selected = Selected(brush);
  if (!selected || selected->null) return std::nullopt;
  return ToRgb(selected->color);
}

int DeviceContext::PenWidth() const {
  const GdiObject* selected = Selected(pen);
  // Widths below 1 still draw one pixel wide, and a missing pen counts as width 1.
  return selected ? std::max(1, selected->penWidth) : 1;
}

bool DeviceContext::DrawRectangle(int left, int top, int right, int bottom) {
  QRect clip;
  QImage* image = Target(clip);
  if (!image) return false;
  std::optional<QRgb> penColor = PenColor();
  std::optional<QRgb> brushColor = BrushColor();
  QRect box = Box(left, top, right, bottom, !penColor);
  if (box.isEmpty()) return true;
  Rasterizer raster(*image, clip);
  int l = box.left();
  int t = box.top();
  int r = l + box.width();
  int b = t + box.height();
  // The border is capped at half the box, rounded up, so opposite edges cannot cross: with a box
  // width of 3 and a pen width of 5, w = min(5, 2, ...) = 2. With a null pen, w is 0 and the brush
  // fills the whole box.
  int w = penColor ? std::min({PenWidth(), (r - l + 1) / 2, (b - t + 1) / 2}) : 0;
  if (brushColor) raster.Fill(l + w, t + w, r - w, b - w, *brushColor);
  // Only a brush fill marks the box as covered on the window's surface; an outline alone does not.
  if (Surface* surface = WindowSurface(); surface && brushColor) surface->Cover(box);
  if (penColor) {
    // The four edges, each w thick, are drawn after the fill, so the outline lies on top.
    raster.Fill(l, t, r, t + w, *penColor);
    raster.Fill(l, b - w, r, b, *penColor);
    raster.Fill(l, t, l + w, b, *penColor);
    raster.Fill(r - w, t, r, b, *penColor);
  }
  return true;
}

bool DeviceContext::DrawEllipse(int left, int top, int right, int bottom) {
  QRect clip;
  QImage* image = Target(clip);
  if (!image) return false;
  std::optional<QRgb> penColor = PenColor();
  QRect box = Box(left, top, right, bottom, !penColor);
  Rasterizer(*image, clip)
      .Shape(
          box, [&box](int x, int y) { return InEllipse(box, x, y); }, penColor, BrushColor());
  return true;
}

bool DeviceContext::DrawPie(int left, int top, int right, int bottom, POINT start, POINT end) {
  QRect clip;
  QImage* image = Target(clip);
  if (!image) return false;
  std::optional<QRgb> penColor = PenColor();
  QRect box = Box(left, top, right, bottom, !penColor);
  if (box.isEmpty()) return true;
  // Points name pixels, so directions are taken between pixel centres.
  double cx = box.left() + box.width() / 2.0;
  double cy = box.top() + box.height() / 2.0;
  // Example: with the centre at (50, 50), a start to the right and an end straight above give from
  // = 0 and to = pi/2. That is a counter-clockwise sweep of pi/2, the upper right quarter.
  double from = ScreenAngle(start.x + 0.5 - cx, start.y + 0.5 - cy);
  double to = ScreenAngle(end.x + 0.5 - cx, end.y + 0.5 - cy);
  double sweep = std::fmod(to - from + 2 * std::numbers::pi, 2 * std::numbers::pi);
  // Equal start and end directions give a sweep of 0, which draws the whole ellipse.
  bool whole = sweep == 0.0;
  auto inside = [&](int x, int y) {
    if (!InEllipse(box, x, y)) return false;
    if (whole) return true;
    double dx = x + 0.5 - cx;
    double dy = y + 0.5 - cy;
    // The centre pixel has no direction and always belongs to the pie.
    if (dx == 0 && dy == 0) return true;
    double turn =
        std::fmod(ScreenAngle(dx, dy) - from + 2 * std::numbers::pi, 2 * std::numbers::pi);
    return turn <= sweep + 1e-9;
  };
  Rasterizer(*image, clip).Shape(box, inside, penColor, BrushColor());
  return true;
}

bool DeviceContext::FillWith(const RECT& rect, const GdiObject& fill) {
  QRect clip;
  QImage* image = Target(clip);
  if (!image) return false;
  if (fill.null) return true;
  Rasterizer(*image, clip).Fill(rect.left, rect.top, rect.right, rect.bottom, ToRgb(fill.color));
  if (Surface* surface = WindowSurface()) {
    // The RECT's right and bottom are exclusive, so the covered rectangle ends one pixel before
    // them.
    surface->Cover(QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1)));
  }
  return true;
}

COLORREF DeviceContext::DrawPixel(int x, int y, COLORREF color) {
  QRect clip;
  QImage* image = Target(clip);
  // A missing target or a point outside the clip gives 0xFFFFFFFF instead of a colour; on success
  // the colour comes back without its high byte.
  if (!image || !clip.contains(x, y)) return 0xFFFFFFFF;
  Rasterizer(*image, clip).Plot(x, y, ToRgb(color));
  return color & 0x00FFFFFF;
}

COLORREF DeviceContext::ReadPixel(int x, int y) const {
  QRect clip;
  QImage* image = Target(clip);
  if (!image || !clip.contains(x, y)) return 0xFFFFFFFF;
  return ToColorRef(image->pixel(x, y));
}

bool DeviceContext::DrawLineTo(int x, int y) {
  QPoint from(position.x, position.y);
  // The current position moves even when nothing can be drawn or the pen is null.
  position = {x, y};
  QRect clip;
  QImage* image = Target(clip);
  if (!image) return false;
  if (std::optional<QRgb> color = PenColor()) {
    Rasterizer(*image, clip).Line(from, QPoint(x, y), *color, PenWidth());
  }
  return true;
}

SIZE DeviceContext::TextExtent(const QString& text) const {
  const GdiObject* selected = Selected(font);
  if (!selected) return {};
  QFontMetrics metrics(selected->Font());
  return {metrics.horizontalAdvance(text), metrics.height()};
}

bool DeviceContext::DrawText(int x, int y, const QString& text) {
  QRect clip;
  QImage* image = Target(clip);
  const GdiObject* selected = Selected(font);
  if (!image || !selected) return false;
  QFontMetrics metrics(selected->Font());
  int width = metrics.horizontalAdvance(text);
  int height = metrics.height();
  int left = x;
  // Centring is tested with all of its bits before the right-alignment bit, and baseline likewise
  // before bottom; without either, x and y name the top left.
  if ((textAlign & TA_CENTER) == TA_CENTER) {
    left = x - width / 2;
  } else if (textAlign & TA_RIGHT) {
    left = x - width;
  }
  int top = y;
  if ((textAlign & TA_BASELINE) == TA_BASELINE) {
    top = y - metrics.ascent();
  } else if (textAlign & TA_BOTTOM) {
    top = y - height;
  }
  if (bkMode == OPAQUE) {
    Rasterizer(*image, clip).Fill(left, top, left + width, top + height, ToRgb(bkColor));
  }
  QPainter painter(image);
  painter.setClipRect(clip);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setFont(selected->Font());
  painter.setPen(QColor::fromRgb(ToRgb(textColor)));
  painter.drawText(left, top + metrics.ascent(), text);
  // Glyphs that OverstrikeGlyphs finds are drawn a second time, one pixel right of their offset.
  for (const OverstrikeGlyphs::Glyph& glyph : OverstrikeGlyphs::Find(selected->Font(), text)) {
    painter.drawText(left + glyph.offset + 1, top + metrics.ascent(), QString(glyph.character));
  }
  if (Surface* surface = WindowSurface()) {
    surface->AddText(QRect(left, top, width, height).intersected(clip), text);
  }
  return true;
}

bool DeviceContext::Blit(int x, int y, int width, int height, const DeviceContext* source,
                         int sourceX, int sourceY, DWORD rop) {
  QRect clip;
  QImage* image = Target(clip);
  if (!image) return false;
  BYTE op = static_cast<BYTE>((rop >> 16) & 0xFF);
  // Bits n and n+2 of op differ only in S, and 0x33 picks the bits where S = 0, so the source
  // matters when any pair differs. For 0xCC, (0xCC >> 2) & 0x33 is 0x33 against 0, so the source
  // is read.
  bool usesSource = ((op >> 2) & 0x33) != (op & 0x33);
  // A copy of the source area, so that a context may copy onto itself.
  QImage from;
  QRect sourceArea;
  if (usesSource) {
    const QImage* sourceImage = source ? source->Target(sourceArea) : nullptr;
    if (!sourceImage) return false;
    // The source's whole image, not its clip, bounds the pixels that may be read.
    sourceArea = sourceImage->rect();
    from = sourceImage->copy(sourceX, sourceY, width, height);
  }
  std::optional<QRgb> brushColor = BrushColor();
  // With no brush colour, every pattern bit is 0.
  QRgb pattern = brushColor ? *brushColor : 0;
  QRect area = QRect(x, y, width, height).intersected(clip);
  // Pixels from outside the source leave the destination as it is.
  if (usesSource) area = area.intersected(sourceArea.translated(x - sourceX, y - sourceY));
  // The 32-bit formats are read straight from their rows: only the colour bits count, and
  // those are the stored ones.
  const bool direct = from.format() == QImage::Format_RGB32 ||
                      from.format() == QImage::Format_ARGB32 ||
                      from.format() == QImage::Format_ARGB32_Premultiplied;
  if (Surface* surface = WindowSurface()) surface->Cover(area);
  for (int row = area.top(); row <= area.bottom(); ++row) {
    QRgb* line = reinterpret_cast<QRgb*>(image->scanLine(row));
    const QRgb* sourceLine =
        usesSource && direct ? reinterpret_cast<const QRgb*>(from.constScanLine(row - y)) : nullptr;
    for (int column = area.left(); column <= area.right(); ++column) {
      QRgb s = 0;
      if (sourceLine) {
        // from starts at (sourceX, sourceY) and is placed at (x, y): with x = 10 and sourceX = 0,
        // destination column 12 reads column 2 of the copy.
        s = sourceLine[column - x];
      } else if (usesSource) {
        s = from.pixel(column - x, row - y);
      }
      line[column] = Rop3(op, pattern, s, line[column]);
    }
  }
  return true;
}
