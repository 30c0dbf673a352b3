/*
 * Gathers everything the report needs into one ReportFacts before any of it is written. For each
 * mode in turn it matches the log's entries against the history's runs. A history read that fails
 * once stops all later reads and strips history runs from every mode. Wear, estimate errors and
 * the latest run to empty are then read only while the history stayed readable. Statistics and
 * runtime-at-load are computed for both modes either way.
 */
#include "report/CollectReportFacts.h"

#include "history/CivilDays.h"
#include "history/EstimateError.h"
#include "history/HistoryStore.h"
#include "history/LocalIsoTime.h"
#include "runs/LoggedRuns.h"
#include "runs/MatchRunsToLog.h"
#include "state/ProgramState.h"

namespace {

// The latest run of either mode that went on until the battery was empty, by its start.
const HistoryRun* LatestEmptyRun(const std::vector<ModeFacts>& modes) {
  const HistoryRun* latest = nullptr;
  for (const ModeFacts& mode : modes) {
    for (const LoggedRun& run : mode.Runs) {
      if (run.Run && run.Run->RanToEmpty && (!latest || run.Run->StartedAt > latest->StartedAt))
        latest = &*run.Run;
    }
  }
  return latest;
}

// Fills what the caller's battery leaves empty from the newest wear sample that has it.
void FillFromWear(BatteryIdentity& battery, const std::vector<WearSample>& wear) {
  // Walks newest first and fills only figures still empty, so for each figure the first sample
  // from the newest end that supplies it wins.
  for (auto sample = wear.rbegin(); sample != wear.rend(); ++sample) {
    if (!battery.EnergyFullWh) battery.EnergyFullWh = sample->EnergyFullWh;
    if (!battery.EnergyDesignWh) battery.EnergyDesignWh = sample->EnergyDesignWh;
    if (!battery.CycleCount) battery.CycleCount = sample->CycleCount;
  }
}

}  // namespace

CollectedFacts CollectReportFacts(HistoryStore* store, std::int64_t now,
                                  const BatteryIdentity& known, int targetW) {
  CollectedFacts collected;
  ReportFacts& facts = collected.Facts;
  facts.MadeAt = now;
  // A time that cannot be turned into a local day gives day 0.
  facts.Today = CivilDays(LocalIsoTime(now)).value_or(0);
  facts.Folder = ProgramDir;
  facts.Battery = known;
  facts.TargetW = targetW;
  for (RunMode mode : {Countdown, Discharge}) {
    std::vector<HistoryRun> history;
    // After one failure the later mode is not read at all, and its history is left empty.
    if (store && !collected.WithoutHistory && !store->ReadRuns(mode, history)) {
      collected.WithoutHistory = true;
      collected.HistoryError = store->LastError();
    }
    if (collected.WithoutHistory) history.clear();
    facts.Modes.push_back({mode, MatchRunsToLog(mode, ReadLogEntries(mode), history), {}, {}});
  }
  // A history that failed part-way takes no part at all: every figure is from the logs alone.
  if (collected.WithoutHistory) {
    for (ModeFacts& mode : facts.Modes) {
      for (LoggedRun& run : mode.Runs) run.Run.reset();
    }
  }
  // Null from here on means no wear, no estimate error and no empty-run curve are read.
  HistoryStore* readable = collected.WithoutHistory ? nullptr : store;
  if (readable) facts.Wear = readable->WearSamples();
  FillFromWear(facts.Battery, facts.Wear);
  for (ModeFacts& mode : facts.Modes) {
    mode.Statistics = ComputeRunStatistics(mode.Runs, facts.Wear, facts.Today);
    if (readable) mode.Statistics.EstimateErrorMinutes = RecentEstimateError(*readable, mode.Mode);
    mode.Runtime = ComputeRuntimeAtLoad(mode.Runs, targetW);
  }
  if (const HistoryRun* run = readable ? LatestEmptyRun(facts.Modes) : nullptr) {
    EmptyRunCurve curve{*run, readable->MinuteSamples(run->Id), {}};
    for (const RunSleep& sleep : readable->Sleeps(run->Id))
      curve.SleepMinutes.push_back(sleep.Minute);
    facts.LatestEmptyRun = std::move(curve);
  }
  return collected;
}
