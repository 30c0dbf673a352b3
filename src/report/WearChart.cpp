/*
 * Draws the battery's full charge as a percentage of its design energy over time. The wear line
 * comes from each sample's own two energies. Measured capacities become dots, scaled against the
 * designWh passed in. Both point sets together decide the day range and the vertical scale. The
 * chart is empty when no sample gives a line point.
 */
#include "report/WearChart.h"

#include <algorithm>
#include <cmath>

#include "history/CivilDays.h"
#include "report/ChartFrame.h"

namespace {

struct DayShare {
  std::int32_t Day;
  double Percent;
};

}  // namespace

std::string WearChart(const std::vector<WearSample>& wear,
                      const std::vector<MeasuredCapacity>& capacities,
                      std::optional<double> designWh) {
  std::vector<DayShare> line;
  for (const WearSample& sample : wear) {
    const auto day = CivilDays(sample.Day);
    // A sample is skipped when its day cannot be read, either energy is missing, or the design
    // energy is not positive.
    if (day && sample.EnergyFullWh && sample.EnergyDesignWh && *sample.EnergyDesignWh > 0)
      line.push_back({*day, *sample.EnergyFullWh / *sample.EnergyDesignWh * 100});
  }
  if (line.empty()) return "";
  std::vector<DayShare> measured;
  // Without a positive designWh, no measured dots are drawn.
  if (designWh && *designWh > 0) {
    for (const MeasuredCapacity& capacity : capacities) {
      if (const auto day = CivilDays(capacity.Day))
        measured.push_back({*day, capacity.EnergyWh / *designWh * 100});
    }
  }
  std::int32_t first = line.front().Day, last = line.back().Day;
  // highest starts at 100, so the top is at least 100 %.
  double lowest = line.front().Percent, highest = 100;
  for (const std::vector<DayShare>* points : {&line, &measured}) {
    for (const DayShare& p : *points) {
      first = std::min(first, p.Day);
      last = std::max(last, p.Day);
      lowest = std::min(lowest, p.Percent);
      highest = std::max(highest, p.Percent);
    }
  }
  // As the chart window's scale: from the ten below the lowest share, so that a loss shows.
  const double bottom = std::max(0.0, std::floor(lowest / 10) * 10 - 10);
  const double top = std::ceil(highest / 10) * 10;
  // One day of margin on each side keeps the first and last points off the edges.
  ChartFrame chart("Volle Ladung in Prozent der Nennkapazität", first - 1, last + 1, bottom, top);
  chart.DrawLeftAxis(ChartFrame::NiceStep(top - bottom, 6), 0, "Kapazität (%)");
  chart.DrawDateAxis();
  chart.Legend("volle Ladung / Nennkapazität", "wear");
  std::vector<SvgCanvas::Point> points;
  for (const DayShare& p : line) points.push_back({chart.X(p.Day), chart.Y(p.Percent)});
  chart.Canvas().Polyline(points, "wear");
  if (!measured.empty()) {
    chart.Legend("gemessen", "measured");
    for (const DayShare& p : measured)
      chart.Canvas().Dot(chart.X(p.Day), chart.Y(p.Percent), "measured");
  }
  return chart.Svg();
}
