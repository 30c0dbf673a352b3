/*
 * Collects SVG elements as text in body_ and wraps them in one <svg> element when Svg is called.
 * Every coordinate goes through Number, which gives one decimal with a point whatever the locale
 * and drops a trailing ".0". Class adds the attribute only for a non-empty class. The title is
 * escaped once in the constructor and used for both the accessible label and the <title> element.
 */
#include "report/SvgCanvas.h"

#include <charconv>
#include <cmath>

#include "report/HtmlText.h"

namespace {

// A coordinate to a tenth of a pixel, with a point in any locale.
std::string Number(double value) {
  // NaN and infinities become 0, so no bad number reaches the markup.
  if (!std::isfinite(value)) value = 0;
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, std::round(value * 10) / 10,
                                 std::chars_format::fixed, 1)
                       .ptr;
  std::string number(text, end);
  // For example, 12.04 becomes "12", 3.25 rounds to "3.3", and -0.04 gives "-0.0", then "-0", then
  // "0".
  if (number.size() > 2 && number.compare(number.size() - 2, 2, ".0") == 0) {
    number.resize(number.size() - 2);
  }
  return number == "-0" ? "0" : number;
}

std::string Class(const char* cssClass) {
  // A null or empty class leaves the attribute out.
  return cssClass && *cssClass ? std::string(" class=\"") + cssClass + "\"" : std::string();
}

}  // namespace

SvgCanvas::SvgCanvas(int width, int height, std::string_view title)
    : width_(width), height_(height), title_(EscapeHtml(title)) {}

void SvgCanvas::Line(double x1, double y1, double x2, double y2, const char* cssClass) {
  body_ += "<line x1=\"" + Number(x1) + "\" y1=\"" + Number(y1) + "\" x2=\"" + Number(x2) +
           "\" y2=\"" + Number(y2) + "\"" + Class(cssClass) + "/>";
}

void SvgCanvas::Polyline(const std::vector<Point>& points, const char* cssClass) {
  if (points.empty()) return;
  if (points.size() == 1) {
    Dot(points[0].X, points[0].Y, cssClass);
    return;
  }
  body_ += "<polyline points=\"";
  for (size_t i = 0; i < points.size(); ++i) {
    if (i) body_ += ' ';
    body_ += Number(points[i].X) + "," + Number(points[i].Y);
  }
  body_ += "\"" + Class(cssClass) + "/>";
}

void SvgCanvas::Rect(double x, double y, double width, double height, const char* cssClass) {
  body_ += "<rect x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" width=\"" + Number(width) +
           "\" height=\"" + Number(height) + "\"" + Class(cssClass) + "/>";
}

void SvgCanvas::Dot(double x, double y, const char* cssClass) {
  body_ += "<circle cx=\"" + Number(x) + "\" cy=\"" + Number(y) + "\" r=\"2.5\"" + Class(cssClass) +
           "/>";
}

void SvgCanvas::Text(double x, double y, std::string_view text, Anchor anchor,
                     const char* cssClass) {
  // Indexed by the enum's order: Start, Middle, End.
  static constexpr const char* kAnchors[] = {"start", "middle", "end"};
  body_ += "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" text-anchor=\"" +
           kAnchors[static_cast<int>(anchor)] + "\"" + Class(cssClass) + ">" + EscapeHtml(text) +
           "</text>";
}

std::string SvgCanvas::Svg() const {
  const std::string w = std::to_string(width_);
  const std::string h = std::to_string(height_);
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + w + " " + h + "\" width=\"" +
         w + "\" height=\"" + h + "\" role=\"img\" aria-label=\"" + title_ + "\"><title>" + title_ +
         "</title>" + body_ + "</svg>";
}
