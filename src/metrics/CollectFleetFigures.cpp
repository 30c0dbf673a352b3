/*
 * Gathers what one copy exports: run counts and minutes from both run logs, and battery figures
 * from the live reading when a battery is present, otherwise model, serial and wear from the
 * history store.
 */
#include "metrics/CollectFleetFigures.h"

#include <vector>

#include "history/HistoryStore.h"
#include "metrics/RemainingEstimateSource.h"
#include "runs/LoggedRuns.h"
#include "state/ProgramState.h"

namespace {

// The log lists its entries oldest first.
ModeFigures FiguresOfMode(RunMode mode) {
  const std::vector<LogEntryKey> entries = ReadLogEntries(mode);
  ModeFigures figures;
  figures.Runs = static_cast<int>(entries.size());
  // An empty log leaves the last and average minutes empty, so they are left out of the export;
  // minutes 30, 40, 50 give 3 runs, last 50, average 40.
  if (entries.empty()) return figures;
  double sum = 0;
  for (const LogEntryKey& entry : entries) sum += entry.Minutes;
  figures.LastMinutes = entries.back().Minutes;
  figures.AverageMinutes = sum / static_cast<double>(entries.size());
  return figures;
}

std::optional<double> Ratio(std::optional<double> part, std::optional<double> whole) {
  // A missing whole, or one that is zero or negative, gives no ratio instead of a division by zero
  // or a negative share; 45 Wh full over 50 Wh design gives 0.9.
  if (!part || !whole || *whole <= 0) return std::nullopt;
  return *part / *whole;
}

}  // namespace

FleetFigures CollectFleetFigures(HistoryStore* store, const BatteryState& battery,
                                 const std::string& version) {
  FleetFigures figures;
  figures.Version = version;
  figures.Folder = ProgramDir;
  figures.Countdown = FiguresOfMode(Countdown);
  figures.Discharge = FiguresOfMode(Discharge);
  if (battery.Present) {
    figures.FullDesignRatio = Ratio(battery.EnergyFullWh, battery.EnergyDesignWh);
    figures.CycleCount = battery.CycleCount;
    if (battery.Percent) figures.ChargeRatio = *battery.Percent / 100.0;
    figures.PowerW = battery.PowerW;
    figures.RemainingMinutes = RemainingEstimateMinutes();
    figures.BatteryModel = battery.Identity.Model;
    figures.BatterySerial = battery.Identity.Serial;
  } else if (store) {
    const std::optional<std::int64_t> current = store->CurrentBatteryId();
    for (const BatteryRecord& record : store->Batteries()) {
      // With no current battery id no record matches and both labels stay empty; if several
      // records carry the id, the last one wins.
      if (record.Id != current) continue;
      figures.BatteryModel = record.Model;
      figures.BatterySerial = record.Serial;
    }
    const std::vector<WearSample> wear = store->WearSamples();
    if (!wear.empty()) {
      figures.FullDesignRatio = Ratio(wear.back().EnergyFullWh, wear.back().EnergyDesignWh);
      figures.CycleCount = wear.back().CycleCount;
    }
  }
  return figures;
}
