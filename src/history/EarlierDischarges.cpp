#include "history/EarlierDischarges.h"

#include <algorithm>
#include <vector>

#include "history/HistoryStore.h"

DischargeProfile EarlierDischarges(HistoryStore& store, int mostRuns) {
  std::vector<HistoryRun> runs = store.RunsOfMode(0);
  std::vector<HistoryRun> discharges = store.RunsOfMode(1);
  runs.insert(runs.end(), discharges.begin(), discharges.end());
  std::erase_if(runs, [](const HistoryRun& run) { return !run.EndedAt; });
  std::sort(runs.begin(), runs.end(),
            [](const HistoryRun& a, const HistoryRun& b) { return a.Id < b.Id; });
  if (static_cast<int>(runs.size()) > mostRuns) runs.erase(runs.begin(), runs.end() - mostRuns);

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
