#pragma once

#include <cstdint>
#include <vector>

#include "history/HistoryRecords.h"
#include "platform/kernel/WinTypes.h"

class RunHistory;

// The runs to forget when log entries are deleted: each deleted entry's run as MatchRunsToLog
// pairs them, so that a deletion removes the very run a double click shows. `entries` oldest
// first, `deleted` beside them.
std::vector<std::int64_t> RunsOfDeletedEntries(int mode, const std::vector<LogEntryKey>& entries,
                                               const std::vector<bool>& deleted,
                                               const std::vector<HistoryRun>& runs);

// After the list dialog's deletions have reached the log file: the history (none: nothing to
// do) forgets the runs of the deleted entries, and only those. `entries` is the log before the
// deletion, oldest first, and `deleted` says which of them went.
void ForgetDeletedRuns(HWND owner, RunHistory* history, int mode,
                       const std::vector<LogEntryKey>& entries, const std::vector<bool>& deleted);
