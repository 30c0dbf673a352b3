#include "report/CollectReportFacts.h"

#include <algorithm>
#include <utility>

#include "history/BatteryFilter.h"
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
  for (auto sample = wear.rbegin(); sample != wear.rend(); ++sample) {
    if (!battery.EnergyFullWh) battery.EnergyFullWh = sample->EnergyFullWh;
    if (!battery.EnergyDesignWh) battery.EnergyDesignWh = sample->EnergyDesignWh;
    if (!battery.CycleCount) battery.CycleCount = sample->CycleCount;
  }
}

// Fills what the caller leaves of the battery from the history's current battery: its texts
// only where the caller has none of them (a reading's texts and the history's are never mixed).
void FillFromHistory(BatteryIdentity& battery, HistoryStore& store, const BatteryFilter& current) {
  if (!current.Battery) return;
  for (const BatteryRecord& record : store.Batteries()) {
    if (record.Id != *current.Battery) continue;
    if (battery.Vendor.empty() && battery.Model.empty() && battery.Serial.empty() &&
        battery.Technology.empty()) {
      battery.Vendor = record.Vendor;
      battery.Model = record.Model;
      battery.Serial = record.Serial;
      battery.Technology = record.Technology;
    }
    if (!battery.EnergyDesignWh) battery.EnergyDesignWh = record.EnergyDesignWh;
  }
}

// The capacities the runs of either mode measured, oldest first, over the whole history as the
// wear line is.
std::vector<MeasuredCapacity> CapacitiesOf(const std::vector<ModeFacts>& modes) {
  std::vector<std::pair<std::string, MeasuredCapacity>> found;
  for (const ModeFacts& mode : modes) {
    for (const LoggedRun& logged : mode.Runs) {
      if (!logged.Run || !logged.Run->MeasuredCapacityWh) continue;
      const HistoryRun& run = *logged.Run;
      found.push_back({run.StartedAt,
                       {run.StartedAt.substr(0, 10), *run.MeasuredCapacityWh, run.EnergyDesignWh}});
    }
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<MeasuredCapacity> capacities;
  for (auto& [start, capacity] : found) capacities.push_back(std::move(capacity));
  return capacities;
}

}  // namespace

CollectedFacts CollectReportFacts(HistoryStore* store, std::int64_t now,
                                  const BatteryIdentity& known, int targetW) {
  CollectedFacts collected;
  ReportFacts& facts = collected.Facts;
  facts.MadeAt = now;
  facts.Today = CivilDays(LocalIsoTime(now)).value_or(0);
  facts.Folder = ProgramDir;
  facts.Battery = known;
  facts.TargetW = targetW;
  for (RunMode mode : {Countdown, Discharge}) {
    std::vector<HistoryRun> history;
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
  HistoryStore* readable = collected.WithoutHistory ? nullptr : store;
  // The figures are the current battery's, as the statistics' are; the wear line, the runs and
  // the measured capacities are the whole history's.
  const BatteryFilter current = readable ? BatteryFilter::Current(*readable) : BatteryFilter{};
  if (readable) facts.Wear = readable->WearSamples();
  const std::vector<WearSample> currentWear = WearOfBattery(facts.Wear, current);
  if (readable) FillFromHistory(facts.Battery, *readable, current);
  FillFromWear(facts.Battery, currentWear);
  facts.Capacities = CapacitiesOf(facts.Modes);
  for (ModeFacts& mode : facts.Modes) {
    const std::vector<LoggedRun> runs = RunsOfBattery(mode.Runs, current);
    mode.Statistics = ComputeRunStatistics(runs, currentWear, facts.Today);
    if (readable) mode.Statistics.EstimateErrorMinutes = RecentEstimateError(*readable, mode.Mode);
    mode.Runtime = ComputeRuntimeAtLoad(runs, targetW);
  }
  if (const HistoryRun* run = readable ? LatestEmptyRun(facts.Modes) : nullptr) {
    EmptyRunCurve curve{*run, readable->MinuteSamples(run->Id), {}};
    for (const RunSleep& sleep : readable->Sleeps(run->Id))
      curve.SleepMinutes.push_back(sleep.Minute);
    facts.LatestEmptyRun = std::move(curve);
  }
  return collected;
}
