#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "report/SvgCanvas.h"

// The plot of one of the report's charts: a picture of the report's width, the plot area in it,
// the ranges of its axes (a left one, and a right one where asked), and the axes drawn with
// ticks and German labels, a legend above the plot.
class ChartFrame {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 240;

  ChartFrame(std::string_view title, double xMin, double xMax, double yMin, double yMax,
             bool rightScale = false);

  SvgCanvas& Canvas() { return canvas_; }
  double X(double value) const;
  double Y(double value) const;
  // The right scale's range, and a value on it.
  void SetRightRange(double min, double max);
  double RightY(double value) const;
  double Bottom() const { return bottom_; }

  // The axes' lines; the left scale's ticks every `step` with its title above it.
  void DrawLeftAxis(double step, int decimals, std::string_view title);
  void DrawRightAxis(double step, std::string_view title);
  // The x axis as days (CivilDays): the dates in the chart window's way, years at New Year and
  // the months' numbers, or for a short range the days as "16.12.".
  void DrawDateAxis();
  // The x axis as numbers every `step`, with its title below.
  void DrawNumberAxis(double step, std::string_view title);
  // One entry of the legend above the plot: a mark of the class and its text, placed after
  // the ones before.
  void Legend(std::string_view text, const char* cssClass);

  std::string Svg() const { return canvas_.Svg(); }

  // A step of 1, 2 or 5 times a power of ten that divides span into at most `count` parts.
  static double NiceStep(double span, int count);

 private:
  SvgCanvas canvas_;
  double left_;
  double right_;
  double top_;
  double bottom_;
  double xMin_, xMax_, yMin_, yMax_;
  double rightMin_ = 0, rightMax_ = 1;
  double legendX_;
};
