/*
 * Passes deleted log entries on to the current history, only when there is one and at least one
 * entry is marked deleted.
 */
#include "log/ForgetDeletedRuns.h"

#include <algorithm>

#include "history/History.h"
#include "history/RunHistory.h"

void ForgetDeletedRuns(HWND owner, int mode, const std::vector<LogEntryKey>& entries,
                       const std::vector<bool>& deleted) {
  RunHistory* history = CurrentHistory();
  if (!history || std::find(deleted.begin(), deleted.end(), true) == deleted.end()) return;
  history->LogEntriesDeleted(owner, mode, entries, deleted);
}
