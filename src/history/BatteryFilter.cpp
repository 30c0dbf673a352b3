/*
 * Decides by the battery id of a run or wear sample whether it belongs to one battery, and filters
 * lists of either by that test.
 */
#include "history/BatteryFilter.h"

#include <algorithm>

#include "history/HistoryStore.h"

bool BatteryFilter::Holds(const std::optional<std::int64_t>& batteryId) const {
  if (!Battery) return true;
  // An entry with no battery id counts only when the filter's battery is the first one Current
  // found in the store.
  if (batteryId) return *batteryId == *Battery;
  return First == Battery;
}

BatteryFilter BatteryFilter::Current(HistoryStore& store) {
  BatteryFilter filter;
  filter.Battery = store.CurrentBatteryId();
  const std::vector<BatteryRecord> batteries = store.Batteries();
  if (!batteries.empty()) filter.First = batteries.front().Id;
  return filter;
}

std::vector<LoggedRun> RunsOfBattery(std::vector<LoggedRun> runs, const BatteryFilter& filter) {
  std::erase_if(runs,
                [&](const LoggedRun& run) { return run.Run && !filter.Holds(run.Run->BatteryId); });
  return runs;
}

std::vector<WearSample> WearOfBattery(std::vector<WearSample> wear, const BatteryFilter& filter) {
  std::erase_if(wear, [&](const WearSample& sample) { return !filter.Holds(sample.BatteryId); });
  return wear;
}
