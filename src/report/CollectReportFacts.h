#pragma once

#include <cstdint>
#include <string>

#include "report/BatteryIdentity.h"
#include "report/ReportFacts.h"

class HistoryStore;

// What came of reading the logs and the history for a report.
struct CollectedFacts {
  ReportFacts Facts;
  // The history was there but could not be read: the report holds the logs' runs without it.
  bool WithoutHistory = false;
  std::string HistoryError;  // why, in SQLite's words
};

// Reads both modes' logs (in the program folder) and the history (none without a store) into
// the report's facts at calendar second `now`: the runs and their statistics, the wear, the
// remaining time's error and the latest run to empty. The battery is as `known` tells it, with
// what it leaves empty taken from the history's latest wear sample.
CollectedFacts CollectReportFacts(HistoryStore* store, std::int64_t now,
                                  const BatteryIdentity& known, int targetW);
