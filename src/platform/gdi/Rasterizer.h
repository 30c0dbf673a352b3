#pragma once

#include <QImage>
#include <QRect>
#include <functional>
#include <optional>

// Pixel-exact drawing into a 32-bit image, limited to a clip rectangle. No antialiasing: every
// pixel gets exactly the colour asked for.
class Rasterizer {
 public:
  Rasterizer(QImage& image, const QRect& clip);

  void Plot(int x, int y, QRgb color);
  // Fills columns left..right-1 and rows top..bottom-1.
  void Fill(int left, int top, int right, int bottom, QRgb color);
  // A line from one point towards another, the end point left out. A width above 1 stamps a
  // square of that size centred on each point.
  void Line(QPoint from, QPoint to, QRgb color, int width);

  // A shape inside the box: the pixels for which inside(x, y) holds are filled with the brush,
  // and those of them next to a pixel outside the shape (left, right, above or below) are drawn
  // with the pen instead. Either colour may be absent.
  using Membership = std::function<bool(int x, int y)>;
  void Shape(const QRect& box, const Membership& inside, std::optional<QRgb> pen,
             std::optional<QRgb> brush);

 private:
  bool Inside(int x, int y) const { return x >= left_ && x < right_ && y >= top_ && y < bottom_; }

  // The clip as half-open bounds, and the image's pixels, looked up once per drawing.
  int left_, top_, right_, bottom_;
  QRgb* pixels_ = nullptr;
  qsizetype stride_ = 0;  // pixels from one row to the next
};
