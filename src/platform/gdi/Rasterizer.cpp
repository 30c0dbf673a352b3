#include "platform/gdi/Rasterizer.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

Rasterizer::Rasterizer(QImage& image, const QRect& clip)
    : image_(image), clip_(clip.intersected(image.rect())) {}

void Rasterizer::Plot(int x, int y, QRgb color) {
  if (!clip_.contains(x, y)) return;
  reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = color;
}

void Rasterizer::Fill(int left, int top, int right, int bottom, QRgb color) {
  int x0 = std::max(left, clip_.left());
  int x1 = std::min(right, clip_.right() + 1);
  int y0 = std::max(top, clip_.top());
  int y1 = std::min(bottom, clip_.bottom() + 1);
  for (int y = y0; y < y1; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
    std::fill(row + x0, row + std::max(x0, x1), color);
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
  int error = (dx > dy ? dx : -dy) / 2;
  int before = (width - 1) / 2;
  for (int i = 0; i < steps; ++i) {
    if (width <= 1) {
      Plot(x, y, color);
    } else {
      Fill(x - before, y - before, x - before + width, y - before + width, color);
    }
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
