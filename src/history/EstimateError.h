#pragma once

#include <optional>
#include <vector>

#include "history/HistoryRecords.h"

class HistoryStore;

// How far the remaining time shown during a run was from the time really left: the mean
// absolute difference in minutes over the minutes that kept one. The run ran until the battery
// was empty at minute emptyAt. Empty when no minute kept a remaining time.
struct EstimateErrorSum {
  double Minutes = 0;
  int Count = 0;
  void Add(const std::vector<MinuteSample>& samples, int emptyAt);
  std::optional<double> Mean() const;
};

// The same over the latest runs of a mode that ran until the battery was empty.
std::optional<double> RecentEstimateError(HistoryStore& store, int mode, int lastRuns = 10);
