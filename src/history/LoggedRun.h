#pragma once

#include <optional>

#include "history/HistoryRecords.h"

// One entry of a mode's log, with the history's run of that entry where the history has one.
// The log is the record of runs; the history adds what the battery told during them.
struct LoggedRun {
  int Mode = 0;  // 0 countdown, 1 discharge
  LogEntryKey Entry;
  std::optional<HistoryRun> Run;
};
