/*
 * Turns wear samples and measured capacities into percent-of-design points by day, and draws them
 * on a scale right of a chart's plot. SetSamples and SetMeasurements each replace their list. Draw
 * picks the scale bottom from the points in range, then draws a line through the samples and a
 * cross for each measurement, placing days through the caller's dayToX.
 */
#include "views/WearLine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/context/Api.h"
#include "views/DayNumbering.h"
#include "views/GappedLine.h"

namespace {

// Percent between two labels of the scale, the smallest whose labels do not touch.
constexpr int kLabelSteps[] = {10, 20, 50};

// Maps bottom to 100 onto plot.bottom to plot.top. With bottom 60 and a plot 100 pixels high, 80 %
// lies 50 pixels above plot.bottom.
int PercentToY(const RECT& plot, int bottom, double percent) {
  return static_cast<int>(plot.bottom -
                          (percent - bottom) * (plot.bottom - plot.top) / (100 - bottom) + 0.5);
}

}  // namespace

// The share of the design energy on the day of an ISO date ("2026-12-16..."), where both are
// known.
std::optional<WearLine::Point> WearLine::PointOf(const std::string& date,
                                                 const std::optional<double>& energy,
                                                 const std::optional<double>& design) {
  int year, month, day;
  // No point is made without both energies, with a design of zero or less, or with a date that
  // does not begin with year-month-day numbers.
  if (!energy || !design || *design <= 0 ||
      std::sscanf(date.c_str(), "%d-%d-%d", &year, &month, &day) != 3) {
    return std::nullopt;
  }
  // Example: 41 Wh full against a 50 Wh design gives 82 %, and anything above the design is
  // clamped to 100.
  return Point{DayNumbering::DayNumber(year, month, day),
               std::clamp(*energy / *design * 100, 0.0, 100.0)};
}

void WearLine::SetSamples(const std::vector<WearSample>& samples) {
  Points.clear();
  for (const WearSample& sample : samples) {
    if (auto point = PointOf(sample.Day, sample.EnergyFullWh, sample.EnergyDesignWh)) {
      // Only sample points keep their battery, so Draw can break their line where the battery
      // changes.
      point->Battery = sample.BatteryId;
      Points.push_back(*point);
    }
  }
}

void WearLine::SetMeasurements(const std::vector<HistoryRun>& runs) {
  Measured.clear();
  for (const HistoryRun& run : runs) {
    if (auto point = PointOf(run.StartedAt, run.MeasuredCapacityWh, run.EnergyDesignWh))
      Measured.push_back(*point);
  }
}

std::optional<std::int32_t> WearLine::NewestDay() const {
  std::optional<std::int32_t> newest;
  for (const std::vector<Point>* points : {&Points, &Measured}) {
    for (const Point& point : *points) newest = std::max(newest.value_or(point.Day), point.Day);
  }
  return newest;
}

int WearLine::ScaleBottom(std::int32_t minDay, std::int32_t maxDay) const {
  double lowest = 100;
  for (const std::vector<Point>* points : {&Points, &Measured}) {
    for (const Point& point : *points) {
      if (point.Day >= minDay && point.Day <= maxDay) lowest = std::min(lowest, point.Percent);
    }
  }
  // Strictly below, so that the lowest sample does not lie on the day axis.
  const int bottom = static_cast<int>(std::ceil(lowest / 10) - 1) * 10;
  return std::max(bottom, 0);
}

void WearLine::Draw(HDC dc, const RECT& plot, std::int32_t minDay, std::int32_t maxDay,
                    const std::function<int(std::int32_t)>& dayToX) const {
  const int bottom = ScaleBottom(minDay, maxDay);
  HPEN pen = CreatePen(PS_SOLID, 1, kColour);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  const COLORREF oldColour = SetTextColor(dc, kColour);
  const int x = plot.right + 1;
  MoveTo(dc, x, plot.top);
  // LineTo leaves out its end point, so ending at plot.bottom + 1 makes the scale line reach
  // plot.bottom.
  LineTo(dc, x, plot.bottom + 1);
  SetTextAlign(dc, TA_LEFT | TA_BASELINE);
  const double pixelsPerPercent = static_cast<double>(plot.bottom - plot.top) / (100 - bottom);
  const int textHeight = HIWORD(GetTextExtent(dc, "0", 1));
  int labelStep = kLabelSteps[std::size(kLabelSteps) - 1];
  for (int step : kLabelSteps) {
    if (step * pixelsPerPercent >= textHeight) {
      labelStep = step;
      break;
    }
  }
  for (int p = bottom; p <= 100; p += 10) {
    const int y = PercentToY(plot, bottom, p);
    MoveTo(dc, x, y);
    LineTo(dc, x + 4, y);
    // Ticks go every 10 % up from the bottom, which is a multiple of 10; only multiples of
    // labelStep get a number.
    if (p % labelStep != 0) continue;
    char text[8];
    const int length = std::snprintf(text, sizeof text, "%d", p);
    TextOut(dc, x + 6, y + 4, text, length);
  }
  GappedLine line(dc, kColour);
  const Point* previous = nullptr;
  for (const Point& point : Points) {
    if (previous && previous->Battery != point.Battery) line.Break();
    previous = &point;
    if (point.Day < minDay || point.Day > maxDay) {
      line.Break();
    } else {
      line.Add(dayToX(point.Day), PercentToY(plot, bottom, point.Percent));
    }
  }
  // A measured capacity: a cross of five pixels each way.
  for (const Point& point : Measured) {
    if (point.Day < minDay || point.Day > maxDay) continue;
    const int px = dayToX(point.Day);
    const int py = PercentToY(plot, bottom, point.Percent);
    // Each stroke ends one pixel past its last drawn point, since LineTo leaves out its end, so
    // both diagonals run from -2 to +2 around the point.
    MoveTo(dc, px - 2, py - 2);
    LineTo(dc, px + 3, py + 3);
    MoveTo(dc, px - 2, py + 2);
    LineTo(dc, px + 3, py - 3);
  }
  SetTextColor(dc, oldColour);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
}
