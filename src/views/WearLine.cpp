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

int PercentToY(const RECT& plot, int bottom, double percent) {
  return static_cast<int>(plot.bottom -
                          (percent - bottom) * (plot.bottom - plot.top) / (100 - bottom) + 0.5);
}

}  // namespace

void WearLine::SetSamples(const std::vector<WearSample>& samples) {
  points_.clear();
  for (const WearSample& sample : samples) {
    int year, month, day;
    if (!sample.EnergyFullWh || !sample.EnergyDesignWh || *sample.EnergyDesignWh <= 0 ||
        std::sscanf(sample.Day.c_str(), "%d-%d-%d", &year, &month, &day) != 3) {
      continue;
    }
    const double percent =
        std::clamp(*sample.EnergyFullWh / *sample.EnergyDesignWh * 100, 0.0, 100.0);
    points_.push_back({DayNumbering::DayNumber(year, month, day), percent});
  }
}

std::optional<std::int32_t> WearLine::NewestDay() const {
  if (points_.empty()) return std::nullopt;
  return std::max_element(points_.begin(), points_.end(),
                          [](const Point& a, const Point& b) { return a.Day < b.Day; })
      ->Day;
}

int WearLine::ScaleBottom(std::int32_t minDay, std::int32_t maxDay) const {
  double lowest = 100;
  for (const Point& point : points_) {
    if (point.Day >= minDay && point.Day <= maxDay) lowest = std::min(lowest, point.Percent);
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
    if (p % labelStep != 0) continue;
    char text[8];
    const int length = std::snprintf(text, sizeof text, "%d", p);
    TextOut(dc, x + 6, y + 4, text, length);
  }
  GappedLine line(dc, kColour);
  for (const Point& point : points_) {
    if (point.Day < minDay || point.Day > maxDay) {
      line.Break();
    } else {
      line.Add(dayToX(point.Day), PercentToY(plot, bottom, point.Percent));
    }
  }
  SetTextColor(dc, oldColour);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
}
