/*
 * Draws pixel by pixel straight into a 32-bit image's memory, every write kept inside the clip
 * intersected with the image. The constructor turns that area into half-open bounds and keeps the
 * pixel pointer and row stride; Plot and Fill check against these bounds, and Line and Shape are
 * built on Plot and Fill.
 */
#include "platform/gdi/Rasterizer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

Rasterizer::Rasterizer(QImage& image, const QRect& clip) {
  const QRect area = clip.intersected(image.rect());
  left_ = area.left();
  top_ = area.top();
  right_ = area.right() + 1;
  bottom_ = area.bottom() + 1;
  // An empty area leaves empty bounds and a null pixels_; Inside then never holds and Fill returns
  // early, so the pointer is never used.
  if (area.isEmpty()) {
    right_ = left_;
    bottom_ = top_;
    return;
  }
  pixels_ = reinterpret_cast<QRgb*>(image.bits());
  // Rows are addressed by stride, not width, since a scan line may hold more bytes than its
  // visible pixels.
  stride_ = image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
}

void Rasterizer::Plot(int x, int y, QRgb color) {
  if (Inside(x, y)) pixels_[y * stride_ + x] = color;
}

void Rasterizer::Fill(int left, int top, int right, int bottom, QRgb color) {
  int x0 = std::max(left, left_);
  int x1 = std::min(right, right_);
  int y0 = std::max(top, top_);
  int y1 = std::min(bottom, bottom_);
  // A rectangle wholly outside the clip, or with no width or height, draws nothing.
  if (x0 >= x1 || y0 >= y1) return;
  // The first row is filled, the others copied from it (the library's copy is the faster).
  const QRgb* first = pixels_ + y0 * stride_ + x0;
  std::fill(pixels_ + y0 * stride_ + x0, pixels_ + y0 * stride_ + x1, color);
  for (int y = y0 + 1; y < y1; ++y) {
    std::memcpy(pixels_ + y * stride_ + x0, first, static_cast<size_t>(x1 - x0) * sizeof(QRgb));
  }
}

void Rasterizer::Line(QPoint from, QPoint to, QRgb color, int width) {
  // Bresenham: step along the major axis, leaving out the end point.
  int dx = std::abs(to.x() - from.x());
  int dy = std::abs(to.y() - from.y());
  int sx = from.x() < to.x() ? 1 : -1;
  int sy = from.y() < to.y() ? 1 : -1;
  int x = from.x();
  int y = from.y();
  int steps = std::max(dx, dy);
  // The error starts at half the major extent, positive when the line is wider than tall, negative
  // otherwise.
  int error = (dx > dy ? dx : -dy) / 2;
  // How far a stamp reaches left and up of its point: width 3 gives 1, width 4 also 1, so even
  // widths reach one pixel further right and down.
  int before = (width - 1) / 2;
  if (steps > 0 && (dx == 0 || dy == 0)) {
    // A level or upright line: its points, each stamped, make one rectangle.
    const int stamp = std::max(width, 1);
    // The last point drawn is one step short of the end: from (2,5) to (6,5) with width 3, lastX
    // is 5 and the fill covers columns 1 to 6 and rows 4 to 6.
    const int lastX = x + sx * (dx == 0 ? 0 : dx - 1);
    const int lastY = y + sy * (dy == 0 ? 0 : dy - 1);
    Fill(std::min(x, lastX) - before, std::min(y, lastY) - before,
         std::max(x, lastX) - before + stamp, std::max(y, lastY) - before + stamp, color);
    return;
  }
  // steps is the major extent, so the end point is never drawn and a zero-length line draws
  // nothing.
  for (int i = 0; i < steps; ++i) {
    if (width <= 1) {
      Plot(x, y, color);
    } else {
      Fill(x - before, y - before, x - before + width, y - before + width, color);
    }
    // Both tests use the error from before either update, so a diagonal step moves x and y
    // together.
    int e = error;
    if (e > -dx) {
      error -= dy;
      x += sx;
    }
    if (e < dy) {
      error += dx;
      y += sy;
    }
  }
}

void Rasterizer::Shape(const QRect& box, const Membership& inside, std::optional<QRgb> pen,
                       std::optional<QRgb> brush) {
  if (box.isEmpty() || (!pen && !brush)) return;
  // Membership of the box and a one-pixel ring around it, computed once.
  const int w = box.width() + 2;
  const int h = box.height() + 2;
  std::vector<char> in(static_cast<size_t>(w) * h, 0);
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) {
      in[(y - box.top() + 1) * w + (x - box.left() + 1)] = inside(x, y) ? 1 : 0;
    }
  }
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) {
      int i = (y - box.top() + 1) * w + (x - box.left() + 1);
      if (!in[i]) continue;
      bool edge = !in[i - 1] || !in[i + 1] || !in[i - w] || !in[i + w];
      if (edge && pen) {
        Plot(x, y, *pen);
      } else if (brush) {
        Plot(x, y, *brush);
      }
    }
  }
}
