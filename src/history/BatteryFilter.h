#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "history/HistoryRecords.h"
#include "history/LoggedRun.h"

class HistoryStore;

// The runs and wear samples of one battery: those taken of it, and those of an older program
// (which knew no battery) when it is the first battery the history knows, since every run
// before the first swap was that battery's. Without a battery known, everything counts.
struct BatteryFilter {
  std::optional<std::int64_t> Battery;
  std::optional<std::int64_t> First;

  bool Holds(const std::optional<std::int64_t>& batteryId) const;
  // The current battery's filter: the battery seen last.
  static BatteryFilter Current(HistoryStore& store);
};

// The entries of the filter's battery; log entries without a run in the history stay.
std::vector<LoggedRun> RunsOfBattery(std::vector<LoggedRun> runs, const BatteryFilter& filter);
std::vector<WearSample> WearOfBattery(std::vector<WearSample> wear, const BatteryFilter& filter);
