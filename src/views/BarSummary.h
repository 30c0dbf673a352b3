#pragma once

#include <cstdint>
#include <vector>

class TPointArray;

// The chart's points folded by day: for every day that has entries, the fewest and the most
// minutes among them. Bars of one colour that all stand on the axis show only their union, so
// a day's entries look like its two extreme bars, and a long log paints in time bounded by the
// days it spans rather than by its entries.
class BarSummary {
 public:
  struct Day {
    std::int32_t day;
    std::int16_t fewest;
    std::int16_t most;
  };

  // Made once, when the chart has read its log.
  explicit BarSummary(const TPointArray& points);

  // In day order; empty for an empty log.
  const std::vector<Day>& Days() const { return days_; }
  // The most minutes of any entry; 0 for an empty log.
  std::int16_t Longest() const { return longest_; }

 private:
  std::vector<Day> days_;
  std::int16_t longest_ = 0;
};
