#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "history/HistoryRecords.h"
#include "history/LoggedRun.h"
#include "history/RunStatistics.h"
#include "history/RuntimeAtLoad.h"
#include "report/BatteryIdentity.h"

// A mode's runs (the log's entries with their history) and their figures as "Statistik…" shows
// them.
struct ModeFacts {
  int Mode = 0;  // 0 countdown, 1 discharge
  std::vector<LoggedRun> Runs;
  RunStatistics Statistics;
  RuntimeAtLoad Runtime;
};

// The latest run that went on until the battery was empty, with its minutes.
struct EmptyRunCurve {
  HistoryRun Run;
  std::vector<MinuteSample> Samples;
  std::vector<int> SleepMinutes;
};

// Everything the report shows, gathered before a line of it is written. The report leaves out
// each part that has nothing here.
struct ReportFacts {
  std::int64_t MadeAt = 0;  // calendar seconds
  std::int32_t Today = 0;   // CivilDays of the report's day
  std::string Folder;       // the folder of the logs
  BatteryIdentity Battery;
  std::vector<WearSample> Wear;  // oldest first
  // Filled where the history keeps measured capacities; empty until then.
  std::vector<MeasuredCapacity> Capacities;
  std::vector<ModeFacts> Modes;  // countdown, then discharge
  int TargetW = 10;              // the steady load's target as set
  std::optional<EmptyRunCurve> LatestEmptyRun;
};
