/*
 * Draws the latest run to empty: the shown remaining time and the charge as broken lines against
 * the true minutes left as a straight diagonal. The chart is skipped when no sample carries a
 * remaining time. Both minute axes share one range rounded up to a quarter hour, and the charge
 * uses a 0..100 right scale. DrawBrokenLine splits each series where a value is missing or a sleep
 * fell between two samples.
 */
#include "report/EmptyRunChart.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "report/ChartFrame.h"

namespace {

// The lines through the samples that have the figure, broken where one has not and where the
// machine slept between two samples.
void DrawBrokenLine(ChartFrame& chart, const EmptyRunCurve& curve,
                    const std::function<std::optional<double>(const MinuteSample&)>& y,
                    const char* cssClass) {
  std::vector<SvgCanvas::Point> points;
  std::optional<int> previous;
  for (const MinuteSample& sample : curve.Samples) {
    const bool slept =
        previous && std::any_of(curve.SleepMinutes.begin(), curve.SleepMinutes.end(),
                                [&](int m) { return m >= *previous && m < sample.Minute; });
    previous = sample.Minute;
    const std::optional<double> value = y(sample);
    // Flushes the segment so far and starts a new one, so no line bridges a gap or a sleep.
    if (slept || !value) {
      chart.Canvas().Polyline(points, cssClass);
      points.clear();
    }
    if (value) points.push_back({chart.X(sample.Minute), *value});
  }
  chart.Canvas().Polyline(points, cssClass);
}

}  // namespace

std::string EmptyRunChart(const EmptyRunCurve& curve) {
  const int emptyAt = curve.Run.Minutes;
  int lastMinute = emptyAt;
  bool shown = false;
  for (const MinuteSample& sample : curve.Samples) {
    lastMinute = std::max(lastMinute, sample.Minute);
    shown = shown || sample.EstimateMinutes.has_value();
  }
  if (!shown) return "";
  // Whole quarter hours on both minute scales, so that the two lines meet on the diagonal.
  const double maxMinute = std::max(15, (lastMinute + 14) / 15 * 15);
  ChartFrame chart("Angezeigte Restzeit gegen die wirklich verbliebene Zeit", 0, maxMinute, 0,
                   maxMinute, true);
  chart.SetRightRange(0, 100);
  const double step = ChartFrame::NiceStep(maxMinute, 6);
  chart.DrawLeftAxis(step, 0, "Restzeit (min)");
  chart.DrawRightAxis(25, "Ladung (%)");
  chart.DrawNumberAxis(step, "Minuten des Laufs");
  chart.Legend("angezeigte Restzeit", "estimate");
  chart.Legend("wirklich verblieben", "left");
  chart.Legend("Ladung", "charge");
  // The true remaining time falls from emptyAt at minute 0 to 0 at emptyAt, a diagonal because
  // both axes share one range.
  chart.Canvas().Line(chart.X(0), chart.Y(emptyAt), chart.X(emptyAt), chart.Y(0), "left");
  DrawBrokenLine(
      chart, curve,
      [&](const MinuteSample& s) -> std::optional<double> {
        if (!s.EstimateMinutes) return std::nullopt;
        // Estimates above the range are drawn at its top edge, staying inside the plot.
        return chart.Y(std::min<double>(*s.EstimateMinutes, maxMinute));
      },
      "estimate");
  DrawBrokenLine(
      chart, curve,
      [&](const MinuteSample& s) -> std::optional<double> {
        if (!s.Percent) return std::nullopt;
        // Charge is clamped to 0..100 so readings outside that range stay on the scale.
        return chart.RightY(std::clamp(*s.Percent, 0.0, 100.0));
      },
      "charge");
  return chart.Svg();
}
