/*
 * Averages how far each minute's shown remaining time was from the minutes really left, over one
 * run or over the latest runs that ran empty.
 */
#include "history/EstimateError.h"

#include <cstdlib>

#include "history/HistoryStore.h"

void EstimateErrorSum::Add(const std::vector<MinuteSample>& samples, int emptyAt) {
  for (const MinuteSample& sample : samples) {
    if (!sample.EstimateMinutes) continue;
    // Estimate 30 at minute 100 of a run empty at minute 120: 20 minutes were left, so the error
    // is 10.
    Minutes += std::abs(*sample.EstimateMinutes - (emptyAt - sample.Minute));
    ++Count;
  }
}

std::optional<double> EstimateErrorSum::Mean() const {
  if (Count == 0) return std::nullopt;
  return Minutes / Count;
}

std::optional<double> RecentEstimateError(HistoryStore& store, int mode, int lastRuns) {
  const std::vector<HistoryRun> runs = store.RunsOfMode(mode);
  EstimateErrorSum sum;
  int counted = 0;
  for (auto run = runs.rbegin(); run != runs.rend() && counted < lastRuns; ++run) {
    if (!run->RanToEmpty) continue;
    sum.Add(store.MinuteSamples(run->Id), run->Minutes);
    ++counted;
  }
  return sum.Mean();
}
