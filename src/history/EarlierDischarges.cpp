#include "history/EarlierDischarges.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "history/BatteryFilter.h"
#include "history/HistoryStore.h"

DischargeProfile EarlierDischarges(HistoryStore& store, int mostRuns) {
  DischargeProfile profile;
  std::vector<DischargeProfile::Sample> levels;
  std::optional<std::int64_t> runId;
  // The current battery's runs: another battery's rates say nothing of this one.
  const BatteryFilter battery = BatteryFilter::Current(store);
  for (const RunMinuteLevel& minute :
       store.MinuteLevelsOfLatestEndedRuns(mostRuns, battery.Battery, battery.First)) {
    if (minute.RunId != runId) {
      if (runId) profile.AddRun(levels);
      levels.clear();
      runId = minute.RunId;
    }
    // The level as the estimator reads it: from the energy where the battery tells it.
    if (minute.EnergyWh && minute.EnergyFullWh && *minute.EnergyFullWh > 0) {
      levels.push_back({double(minute.Minute), 100 * *minute.EnergyWh / *minute.EnergyFullWh});
    } else if (minute.Percent) {
      levels.push_back({double(minute.Minute), *minute.Percent});
    }
  }
  if (runId) profile.AddRun(levels);
  return profile;
}
