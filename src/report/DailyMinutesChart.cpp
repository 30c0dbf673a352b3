/*
 * Sums the logged run minutes per day over the report's 30 days and draws them as bars. The y
 * scale is sized from the busiest day, with at least 15 minutes of room. Returns an empty string
 * when no run falls in the window.
 */
#include "report/DailyMinutesChart.h"

#include <algorithm>
#include <cmath>

#include "history/CivilDays.h"
#include "report/ChartFrame.h"

std::string DailyMinutesChart(const std::vector<LoggedRun>& runs, std::int32_t today) {
  const std::int32_t first = today - kReportDays + 1;
  std::vector<double> minutes(kReportDays, 0);
  bool any = false;
  for (const LoggedRun& run : runs) {
    const std::int32_t day = CivilDays(run.Entry.Year, run.Entry.Month, run.Entry.Day);
    // Runs outside the window are skipped, so the index day - first stays within 0..29.
    if (day < first || day > today) continue;
    minutes[static_cast<size_t>(day - first)] += run.Entry.Minutes;
    any = true;
  }
  if (!any) return "";
  const double most = *std::max_element(minutes.begin(), minutes.end());
  // With a busiest day of 37 minutes, NiceStep(37, 5) is 10 and the top becomes 40; below 15
  // minutes the scale still runs to 15.
  const double step = ChartFrame::NiceStep(std::max(most, 15.0), 5);
  const double top = std::max(step, std::ceil(most / step) * step);
  // Half a day of room on each side centres every bar on its day.
  ChartFrame chart("Minuten der Entleerungen pro Tag", first - 0.5, today + 0.5, 0, top);
  chart.DrawLeftAxis(step, 0, "Minuten");
  chart.DrawDateAxis();
  chart.Legend("Laufzeit pro Tag (Minuten)", "bar");
  const double width = (chart.X(1) - chart.X(0)) * 0.7;
  for (std::int32_t i = 0; i < kReportDays; ++i) {
    const double value = minutes[static_cast<size_t>(i)];
    if (value <= 0) continue;
    const double x = chart.X(first + i);
    chart.Canvas().Rect(x - width / 2, chart.Y(value), width, chart.Bottom() - chart.Y(value),
                        "bar");
  }
  return chart.Svg();
}
