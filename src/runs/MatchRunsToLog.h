#pragma once

#include <vector>

#include "history/HistoryRecords.h"
#include "history/LoggedRun.h"

// Whether a run can be the one behind a log entry: an ended run with the entry's minutes whose
// latest record lies on the entry's day. The log's record of a minute comes before the
// history's, so a run cut off between the two trails its entry by one minute, and its latest
// record lies on the day before when that minute fell past midnight: it still stands for the
// entry, and so it does once the next start has completed its minutes from the log. A run
// without a minute record stands for no entry: a kill before its first record would otherwise
// take the entry of the run before it.
bool RunStandsForEntry(const HistoryRun& run, const LogEntryKey& entry);

// Pairs the log entries of a mode (oldest first) with the history's runs of that mode (oldest
// first). An entry is the latest minute record of a run, so it pairs with a run that stands for
// it. Both lists are walked from the newest back, so that of several equal runs on one day each
// entry gets its own.
std::vector<LoggedRun> MatchRunsToLog(int mode, const std::vector<LogEntryKey>& entries,
                                      const std::vector<HistoryRun>& runs);
