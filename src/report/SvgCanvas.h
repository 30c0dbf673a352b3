#pragma once

#include <string>
#include <string_view>
#include <vector>

// A picture drawn as SVG text, in pixels from its top left corner. The look of each part comes
// from the report's style sheet through its class; texts are escaped.
class SvgCanvas {
 public:
  struct Point {
    double X;
    double Y;
  };
  enum class Anchor { Start, Middle, End };

  // title: what the picture shows, for readers that cannot see it.
  SvgCanvas(int width, int height, std::string_view title);

  int Width() const { return width_; }
  int Height() const { return height_; }

  void Line(double x1, double y1, double x2, double y2, const char* cssClass);
  // A line through the points; a single point is drawn as a dot.
  void Polyline(const std::vector<Point>& points, const char* cssClass);
  void Rect(double x, double y, double width, double height, const char* cssClass);
  void Dot(double x, double y, const char* cssClass);
  void Text(double x, double y, std::string_view text, Anchor anchor, const char* cssClass);

  // The picture: one <svg> element.
  std::string Svg() const;

 private:
  int width_;
  int height_;
  std::string title_;
  std::string body_;
};
