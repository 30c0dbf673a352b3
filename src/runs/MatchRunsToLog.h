#pragma once

#include <vector>

#include "history/HistoryRecords.h"
#include "history/LoggedRun.h"

// Pairs the log entries of a mode (oldest first) with the history's runs of that mode (oldest
// first). An entry is the latest minute record of a run, so it pairs with an ended run whose
// latest record lies on the entry's day and that stands for the entry's minutes
// (RunStandsForEntry). Both lists are walked from the newest back, so that of several equal
// runs on one day each entry gets its own.
// Whether a run can be the one behind an entry of its day. The log's record of a minute comes
// before the history's, so a run cut off between the two trails its entry by one minute: it
// still stands for it (and is completed from the log at the next start).
bool RunStandsForEntry(const HistoryRun& run, const LogEntryKey& entry);

std::vector<LoggedRun> MatchRunsToLog(int mode, const std::vector<LogEntryKey>& entries,
                                      const std::vector<HistoryRun>& runs);
