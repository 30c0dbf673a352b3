#pragma once

#include <vector>

#include "history/HistoryRecords.h"
#include "history/LoggedRun.h"

// Pairs the log entries of a mode (oldest first) with the history's runs of that mode (oldest
// first). An entry is the latest minute record of a run, so it pairs with an ended run of the
// same minutes whose latest record lies on the entry's day. Both lists are walked from the
// newest back, so that of several equal runs on one day each entry gets its own.
std::vector<LoggedRun> MatchRunsToLog(int mode, const std::vector<LogEntryKey>& entries,
                                      const std::vector<HistoryRun>& runs);
