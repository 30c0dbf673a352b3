#pragma once

#include <vector>

#include "history/HistoryRecords.h"
#include "history/LoggedRun.h"
#include "state/ProgramState.h"

class HistoryStore;
class RunHistory;
class TPerformanceArray;

// The entries of a log as the history matches them.
std::vector<LogEntryKey> LogEntryKeys(const TPerformanceArray& log);

// The stored entries of a mode's log file (or its backup), read without touching RunLog; during
// a run the running run's entry is left out, as RunLog leaves it out.
std::vector<LogEntryKey> ReadLogEntries(RunMode mode);

// The entries of a mode's log, each with its run of the history where the store has one. With
// no store (no history), every entry stands alone.
std::vector<LoggedRun> ReadLoggedRuns(RunMode mode, HistoryStore* store);
std::vector<LoggedRun> MatchLoggedRuns(RunMode mode, const std::vector<LogEntryKey>& entries,
                                       HistoryStore* store);

// The store of the history handed in, or null when there is none to read.
HistoryStore* HistoryToRead(RunHistory* history);
