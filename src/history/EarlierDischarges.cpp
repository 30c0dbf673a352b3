#include "history/EarlierDischarges.h"

#include <vector>

#include "history/HistoryStore.h"

DischargeProfile EarlierDischarges(HistoryStore& store, int mostRuns) {
  const std::vector<HistoryRun> runs = store.LatestEndedRuns(mostRuns);
  DischargeProfile profile;
  for (const HistoryRun& run : runs) {
    std::vector<DischargeProfile::Sample> levels;
    for (const MinuteSample& sample : store.MinuteSamples(run.Id)) {
      // The level as the estimator reads it: from the energy where the battery tells it.
      if (sample.EnergyWh && run.EnergyFullWh && *run.EnergyFullWh > 0) {
        levels.push_back({double(sample.Minute), 100 * *sample.EnergyWh / *run.EnergyFullWh});
      } else if (sample.Percent) {
        levels.push_back({double(sample.Minute), *sample.Percent});
      }
    }
    profile.AddRun(levels);
  }
  return profile;
}
