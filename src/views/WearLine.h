#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "history/HistoryRecords.h"
#include "platform/core/WinTypes.h"

// The battery's wear over the chart's days: the full energy as a share of the design energy,
// 0 to 100 %, as a line with its own scale on the right of the plot.
class WearLine {
 public:
  // The samples that know both energies, on the chart's day numbers.
  void SetSamples(const std::vector<WearSample>& samples);
  bool IsEmpty() const { return Points.empty(); }

  // Room the scale on the right needs beside the plot.
  static constexpr int kScaleWidth = 32;

  // Draws the scale at the plot's right edge and the line through the samples of the days
  // minDay to maxDay; dayToX places a day.
  void Draw(HDC dc, const RECT& plot, std::int32_t minDay, std::int32_t maxDay,
            const std::function<int(std::int32_t)>& dayToX) const;

 private:
  struct Point {
    std::int32_t Day;
    double Percent;
  };
  std::vector<Point> Points;
};
