/*
 * Groups steady-load runs by their rounded target and draws them as one line per target over time.
 * SteadyLoadRuns turns each run on its own into minutes at its target through
 * ComputeRuntimeAtLoad. It keeps the runs in a map keyed by target, so the series come out lowest
 * target first, each with its points sorted by day. SteadyLoadChart then scales a ChartFrame over
 * all points and adds one legend entry, dots and a line for each series.
 */
#include "report/SteadyLoadChart.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "history/CivilDays.h"
#include "history/RuntimeAtLoad.h"
#include "report/ChartFrame.h"

namespace {

// The lines' classes in turn, one per target.
constexpr const char* kSeriesClasses[] = {"series0", "series1", "series2", "series3"};

}  // namespace

std::vector<SteadyLoadSeries> SteadyLoadRuns(const std::vector<LoggedRun>& runs) {
  std::map<int, SteadyLoadSeries> byTarget;
  for (const LoggedRun& run : runs) {
    // Skips runs without a history record, runs of another load kind, and runs without a target.
    if (!run.Run || run.Run->Load.Kind != LoadKind::Steady || !run.Run->Load.TargetW) continue;
    // Rounding lets close targets share a series: 9.6 W and 10.4 W both count as 10 W.
    const int target = static_cast<int>(std::lround(*run.Run->Load.TargetW));
    // The one run on its own: the mean over it is its own minutes at the target.
    const RuntimeAtLoad runtime = ComputeRuntimeAtLoad({run}, target);
    // A run that cannot give its minutes at the target adds no point.
    if (!runtime.AtTargetMinutes) continue;
    const std::int32_t day = CivilDays(run.Entry.Year, run.Entry.Month, run.Entry.Day);
    SteadyLoadSeries& series = byTarget[target];
    series.TargetW = target;
    series.Points.push_back({day, *runtime.AtTargetMinutes});
  }
  std::vector<SteadyLoadSeries> all;
  for (auto& [target, series] : byTarget) {
    std::stable_sort(series.Points.begin(), series.Points.end(),
                     [](const auto& a, const auto& b) { return a.Day < b.Day; });
    all.push_back(std::move(series));
  }
  return all;
}

std::string SteadyLoadChart(const std::vector<SteadyLoadSeries>& all) {
  if (all.empty()) return "";
  std::int32_t first = all.front().Points.front().Day, last = first;
  double most = 0;
  for (const SteadyLoadSeries& series : all) {
    for (const auto& p : series.Points) {
      first = std::min(first, p.Day);
      last = std::max(last, p.Day);
      most = std::max(most, p.Minutes);
    }
  }
  // At least a month in view, so that a few runs do not fill the width.
  const std::int32_t room = std::max(0, 30 - (last - first)) / 2;
  // At least 15 minutes set the scale, so short runs still get a sensible step.
  const double step = ChartFrame::NiceStep(std::max(most, 15.0), 5);
  const double top = std::max(step, std::ceil(most / step) * step);
  ChartFrame chart("Laufzeit bei gleichmäßiger Last je Ziel", first - room - 1, last + room + 1, 0,
                   top);
  chart.DrawLeftAxis(step, 0, "Minuten");
  chart.DrawDateAxis();
  for (size_t i = 0; i < all.size(); ++i) {
    // The four classes repeat from the fifth target on.
    const char* cssClass = kSeriesClasses[i % std::size(kSeriesClasses)];
    chart.Legend(std::to_string(all[i].TargetW) + " W", cssClass);
    std::vector<SvgCanvas::Point> points;
    for (const auto& p : all[i].Points) {
      points.push_back({chart.X(p.Day), chart.Y(p.Minutes)});
      chart.Canvas().Dot(points.back().X, points.back().Y, cssClass);
    }
    // A single point stays a dot; two or more points are joined by a line.
    if (points.size() > 1) chart.Canvas().Polyline(points, cssClass);
  }
  return chart.Svg();
}
