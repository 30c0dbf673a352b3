#pragma once

#include <vector>

#include "history/HistoryRecords.h"
#include "platform/kernel/WinTypes.h"

// After the list dialog's deletions have reached the log file: the history forgets the runs of
// the deleted entries, and only those. `entries` is the log before the deletion, oldest first,
// and `deleted` says which of them went.
void ForgetDeletedRuns(HWND owner, int mode, const std::vector<LogEntryKey>& entries,
                       const std::vector<bool>& deleted);
