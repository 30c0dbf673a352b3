/*
 * Writes a history database through HistoryStore's own calls, so tests read data shaped as the
 * program writes it. Run begins a run, records one sample per minute and ends it; Wear records one
 * wear sample. Failures are reported as non-fatal expectations, so the test carries on.
 */
#include "support/SampleHistory.h"

#include <gtest/gtest.h>

SampleHistory::SampleHistory(const std::string& path) {
  // A failed open is reported with LastError, but the object is still built.
  EXPECT_TRUE(Store.Open(path, true, 0)) << Store.LastError();
}

std::int64_t SampleHistory::Run(int mode, std::int64_t start,
                                const std::vector<std::pair<double, double>>& minutes,
                                std::optional<double> energyStart,
                                std::optional<double> energyEnd) {
  BatteryState battery;
  battery.Present = true;
  battery.EnergyWh = energyStart;
  const std::int64_t id = Store.BeginRun(mode, start, battery);
  // Minutes count from 1, so record n is stamped start + 60·n. E.g. two pairs at start 0 give
  // stamps 60 and 120 and an end at 130.
  int minute = 0;
  for (const auto& [percent, watts] : minutes) {
    BatteryState sample;
    sample.Present = true;
    sample.Percent = percent;
    sample.PowerW = watts;
    ++minute;
    EXPECT_TRUE(Store.RecordMinute(id, minute, start + 60 * minute, sample));
  }
  // The end reading reuses battery with only the energy changed; with no pairs, the run ends at
  // start + 10.
  battery.EnergyWh = energyEnd;
  EXPECT_TRUE(Store.EndRun(id, RunEnd::Stopped, start + 60 * minute + 10, battery));
  return id;
}

void SampleHistory::Wear(std::int64_t at, double fullWh, double designWh) {
  BatteryState battery;
  battery.Present = true;
  battery.EnergyFullWh = fullWh;
  battery.EnergyDesignWh = designWh;
  EXPECT_TRUE(Store.RecordWear(at, battery));
}
