/*
 * Lays out one fixed-size SVG chart and maps data values to pixel positions in its plot area. The
 * constructor fixes the plot box from the margin constants (a wider right margin when a right
 * scale is asked for) and the left scale's ranges; X, Y and RightY map values linearly into that
 * box. The Draw methods then add axis lines, ticks, grid and labels, choosing label density from
 * how many pixels a day, month or year gets. Legend entries are laid out left to right, each
 * advancing a shared cursor, so their order of calls is their order on screen.
 */
#include "report/ChartFrame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "history/CivilDays.h"
#include "views/GermanNumber.h"

namespace {

constexpr double kLeftRoom = 52;
constexpr double kRightRoom = 16;
constexpr double kRightScaleRoom = 48;
constexpr double kTop = 40;
constexpr double kBottomRoom = 40;
// About how wide a character of the labels is, to keep them apart.
constexpr double kCharWidth = 7;

// Linear map from [min, max] to [from, to]; e.g. x range 0..100 into 52..624 puts 50 at 52 + 50 ×
// 572 / 100 = 338. An empty or inverted range maps everything to `from` instead of dividing by
// zero.
double Scale(double value, double min, double max, double from, double to) {
  return max > min ? from + (value - min) * (to - from) / (max - min) : from;
}

}  // namespace

// With the 640×240 picture, the plot spans x 52..624 (52..592 with a right scale) and y 40..200.
ChartFrame::ChartFrame(std::string_view title, double xMin, double xMax, double yMin, double yMax,
                       bool rightScale)
    : canvas_(kWidth, kHeight, title),
      left_(kLeftRoom),
      right_(kWidth - (rightScale ? kRightScaleRoom : kRightRoom)),
      top_(kTop),
      bottom_(kHeight - kBottomRoom),
      xMin_(xMin),
      xMax_(xMax),
      yMin_(yMin),
      yMax_(yMax),
      legendX_(kLeftRoom) {}

double ChartFrame::X(double value) const {
  return Scale(value, xMin_, xMax_, left_, right_);
}

double ChartFrame::Y(double value) const {
  // Pixel y grows downward, so the minimum maps to the bottom and the maximum to the top.
  return Scale(value, yMin_, yMax_, bottom_, top_);
}

void ChartFrame::SetRightRange(double min, double max) {
  rightMin_ = min;
  rightMax_ = max;
}

double ChartFrame::RightY(double value) const {
  return Scale(value, rightMin_, rightMax_, bottom_, top_);
}

double ChartFrame::NiceStep(double span, int count) {
  // Zero, negative and NaN spans all give a step of 1.
  if (!(span > 0)) return 1;
  const double rough = span / count;
  // For span 137 and count 5: rough is 27.4, the power is 10, and 10 and 20 are too small, so the
  // step is 50.
  const double power = std::pow(10, std::floor(std::log10(rough)));
  for (double factor : {1.0, 2.0, 5.0, 10.0}) {
    if (factor * power >= rough) return factor * power;
  }
  return 10 * power;
}

void ChartFrame::DrawLeftAxis(double step, int decimals, std::string_view title) {
  canvas_.Line(left_, top_, left_, bottom_, "axis");
  canvas_.Line(left_, bottom_, right_, bottom_, "axis");
  // Ticks start at the first multiple of step at or above yMin; the step/1000 slack keeps the top
  // tick when summing steps lands a hair above yMax.
  for (double v = std::ceil(yMin_ / step) * step; v <= yMax_ + step / 1000; v += step) {
    const double y = Y(v);
    canvas_.Line(left_ - 4, y, left_, y, "axis");
    // No grid line at the minimum, where the x axis itself is drawn.
    if (v > yMin_) canvas_.Line(left_, y, right_, y, "grid");
    canvas_.Text(left_ - 6, y + 4, GermanNumber(v, decimals, true), SvgCanvas::Anchor::End,
                 "label");
  }
  canvas_.Text(4, top_ - 10, title, SvgCanvas::Anchor::Start, "label");
}

void ChartFrame::DrawRightAxis(double step, std::string_view title) {
  canvas_.Line(right_, top_, right_, bottom_, "axis");
  // Same tick walk as the left axis, on the right range, with whole-number labels and no grid.
  for (double v = std::ceil(rightMin_ / step) * step; v <= rightMax_ + step / 1000; v += step) {
    const double y = RightY(v);
    canvas_.Line(right_, y, right_ + 4, y, "axis");
    canvas_.Text(right_ + 6, y + 4, GermanNumber(v, 0), SvgCanvas::Anchor::Start, "label");
  }
  canvas_.Text(kWidth - 4, top_ - 10, title, SvgCanvas::Anchor::End, "label");
}

void ChartFrame::DrawNumberAxis(double step, std::string_view title) {
  for (double v = std::ceil(xMin_ / step) * step; v <= xMax_ + step / 1000; v += step) {
    const double x = X(v);
    canvas_.Line(x, bottom_, x, bottom_ + 4, "axis");
    canvas_.Text(x, bottom_ + 16, GermanNumber(v, 0), SvgCanvas::Anchor::Middle, "label");
  }
  canvas_.Text((left_ + right_) / 2, bottom_ + 32, title, SvgCanvas::Anchor::Middle, "label");
}

void ChartFrame::DrawDateAxis() {
  const auto first = static_cast<std::int32_t>(std::ceil(xMin_));
  const auto last = static_cast<std::int32_t>(std::floor(xMax_));
  // Pixels per day, with the span floored at one day. A 30-day chart spanning 30 units over 572
  // pixels gives about 19 pixels a day.
  const double dayPixels = (right_ - left_) / std::max(1.0, xMax_ - xMin_);
  if (last - first <= 62) {
    // Days as "16.12.", as many as have room; the year once, under the first.
    const int dayStep = dayPixels * 1 >= 7 * kCharWidth   ? 1
                        : dayPixels * 2 >= 7 * kCharWidth ? 2
                                                          : 7;
    for (std::int32_t day = first; day <= last; ++day) {
      const double x = X(day);
      canvas_.Line(x, bottom_, x, bottom_ + 3, "axis");
      // Counting from the last day means the newest day always carries a label.
      if ((last - day) % dayStep != 0) continue;
      const CivilDate date = DateOfCivilDay(day);
      char text[16];
      std::snprintf(text, sizeof text, "%02d.%02d.", date.Day, date.Month);
      canvas_.Text(x, bottom_ + 15, text, SvgCanvas::Anchor::Middle, "label");
    }
    const CivilDate from = DateOfCivilDay(first);
    const CivilDate to = DateOfCivilDay(last);
    const std::string years = from.Year == to.Year
                                  ? std::to_string(to.Year)
                                  : std::to_string(from.Year) + "/" + std::to_string(to.Year);
    canvas_.Text((left_ + right_) / 2, bottom_ + 31, years, SvgCanvas::Anchor::Middle, "label");
    return;
  }
  // Years at New Year, the months between by their numbers where they stand apart.
  const bool monthLabels = dayPixels * 28 >= 3 * kCharWidth;
  const bool monthTicks = dayPixels * 28 >= 3;
  // Year labels need about 35 pixels: every year, else every second, else every fifth, taken at
  // years divisible by the step.
  const int yearStep = dayPixels * 365 >= 5 * kCharWidth   ? 1
                       : dayPixels * 730 >= 5 * kCharWidth ? 2
                                                           : 5;
  const CivilDate from = DateOfCivilDay(first);
  const CivilDate to = DateOfCivilDay(last);
  bool anyYear = false;
  for (int year = from.Year; year <= to.Year; ++year) {
    for (int month = 1; month <= 12; ++month) {
      const std::int32_t day = CivilDays(year, month, 1);
      if (day < first || day > last) continue;
      const double x = X(day);
      if (month == 1) {
        canvas_.Line(x, bottom_, x, bottom_ + 12, "axis");
        if (year % yearStep == 0) {
          canvas_.Text(x, bottom_ + 26, std::to_string(year), SvgCanvas::Anchor::Middle, "label");
          anyYear = true;
        }
      } else if (monthTicks) {
        canvas_.Line(x, bottom_, x, bottom_ + 3, "axis");
        if (monthLabels) {
          char text[8];
          std::snprintf(text, sizeof text, "%02d", month);
          canvas_.Text(x, bottom_ + 14, text, SvgCanvas::Anchor::Middle, "label");
        }
      }
    }
  }
  // A range without a New Year still says its year.
  if (!anyYear) {
    canvas_.Text((left_ + right_) / 2, bottom_ + 30, std::to_string(from.Year),
                 SvgCanvas::Anchor::Middle, "label");
  }
}

void ChartFrame::Legend(std::string_view text, const char* cssClass) {
  const double y = 14;
  canvas_.Rect(legendX_, y - 8, 14, 6, cssClass);
  canvas_.Text(legendX_ + 18, y, text, SvgCanvas::Anchor::Start, "label");
  // The next entry starts after the 14-pixel mark, its text at 7 pixels a character, and a gap:
  // "Ladung" advances 18 + 42 + 16 = 76 pixels.
  legendX_ += 18 + static_cast<double>(text.size()) * kCharWidth + 16;
}
