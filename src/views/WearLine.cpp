#include "views/WearLine.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/Api.h"
#include "views/DayNumbering.h"
#include "views/GappedLine.h"

namespace {

constexpr COLORREF kWearColour = RGB(128, 0, 128);

int PercentToY(const RECT& plot, double percent) {
  return static_cast<int>(plot.bottom - percent * (plot.bottom - plot.top) / 100 + 0.5);
}

}  // namespace

void WearLine::SetSamples(const std::vector<WearSample>& samples) {
  Points.clear();
  for (const WearSample& sample : samples) {
    int year, month, day;
    if (!sample.EnergyFullWh || !sample.EnergyDesignWh || *sample.EnergyDesignWh <= 0 ||
        std::sscanf(sample.Day.c_str(), "%d-%d-%d", &year, &month, &day) != 3) {
      continue;
    }
    const double percent =
        std::clamp(*sample.EnergyFullWh / *sample.EnergyDesignWh * 100, 0.0, 100.0);
    Points.push_back({DayNumbering::DayNumber(year, month, day), percent});
  }
}

void WearLine::Draw(HDC dc, const RECT& plot, std::int32_t minDay, std::int32_t maxDay,
                    const std::function<int(std::int32_t)>& dayToX) const {
  HPEN pen = CreatePen(PS_SOLID, 1, kWearColour);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  const COLORREF oldColour = SetTextColor(dc, kWearColour);
  const int x = plot.right + 1;
  MoveTo(dc, x, plot.top);
  LineTo(dc, x, plot.bottom + 1);
  SetTextAlign(dc, TA_LEFT | TA_BASELINE);
  for (int p = 0; p <= 100; p += 25) {
    const int y = PercentToY(plot, p);
    MoveTo(dc, x, y);
    LineTo(dc, x + 4, y);
    char text[8];
    const int length = std::snprintf(text, sizeof text, "%d", p);
    TextOut(dc, x + 6, y + 4, text, length);
  }
  GappedLine line(dc, kWearColour);
  for (const Point& point : Points) {
    if (point.Day < minDay || point.Day > maxDay) {
      line.Break();
    } else {
      line.Add(dayToX(point.Day), PercentToY(plot, point.Percent));
    }
  }
  SetTextColor(dc, oldColour);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
}
