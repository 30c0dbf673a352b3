#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "history/HistoryRecords.h"
#include "platform/kernel/WinTypes.h"

// The battery's wear over the chart's days: the full energy as a share of the design energy,
// as a line with its own scale on the right of the plot. The scale starts at the ten below the
// lowest share in view and ends at 100 %, so that a loss of a few percent shows.
class WearLine {
 public:
  // The samples that know both energies, on the chart's day numbers; where the battery
  // changes, the line starts afresh, so that each battery's wear is a line of its own.
  void SetSamples(const std::vector<WearSample>& samples);
  // The capacities the runs measured, as shares of the design energy, marked with a cross on
  // the run's day.
  void SetMeasurements(const std::vector<HistoryRun>& runs);
  bool IsEmpty() const { return Points.empty() && Measured.empty(); }
  // The day of the newest sample; nothing without samples.
  std::optional<std::int32_t> NewestDay() const;

  // Room the scale on the right needs beside the plot.
  static constexpr int kScaleWidth = 32;
  static constexpr COLORREF kColour = RGB(128, 0, 128);

  // The share at the bottom of the scale for the days minDay to maxDay: the ten below the
  // lowest share among them, 0 at the least.
  int ScaleBottom(std::int32_t minDay, std::int32_t maxDay) const;

  // Draws the scale at the plot's right edge and the line through the samples of the days
  // minDay to maxDay; dayToX places a day.
  void Draw(HDC dc, const RECT& plot, std::int32_t minDay, std::int32_t maxDay,
            const std::function<int(std::int32_t)>& dayToX) const;

 private:
  struct Point {
    std::int32_t Day;
    double Percent;
    std::optional<std::int64_t> Battery = std::nullopt;
  };
  static std::optional<Point> PointOf(const std::string& date, const std::optional<double>& energy,
                                      const std::optional<double>& design);
  std::vector<Point> Points;
  std::vector<Point> Measured;
};
