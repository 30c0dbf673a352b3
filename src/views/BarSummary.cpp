/*
 * Folds the chart's points into one entry per day. Sorting the pairs by day and then minutes makes
 * each day's first entry its fewest and its last its most. Longest is the largest of those mosts.
 */
#include "views/BarSummary.h"

#include <algorithm>

#include "views/TPointArray.h"

BarSummary::BarSummary(const TPointArray& points) {
  const int count = points.GetItemsInContainer();
  std::vector<std::pair<std::int32_t, std::int16_t>> entries;
  entries.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    std::int32_t x;
    std::int16_t y;
    points.GetPoint(i, x, y);
    entries.emplace_back(x, y);
  }
  std::sort(entries.begin(), entries.end());
  for (const auto& [day, minutes] : entries) {
    if (days_.empty() || days_.back().day != day) {
      days_.push_back({day, minutes, minutes});
    } else {
      days_.back().most = minutes;  // sorted: the last of a day is its longest
    }
  }
  if (days_.empty()) return;
  longest_ = days_.front().most;
  for (const Day& d : days_) longest_ = std::max(longest_, d.most);
}
