/*
 * Maps deleted log entries to history run ids using the same MatchRunsToLog pairing as the views.
 * The store is read only when something was actually deleted, and the history is told only of a
 * non-empty set of ids.
 */
#include "runs/ForgetDeletedRuns.h"

#include <algorithm>

#include "history/HistoryStore.h"
#include "history/RunHistory.h"
#include "runs/MatchRunsToLog.h"

std::vector<std::int64_t> RunsOfDeletedEntries(int mode, const std::vector<LogEntryKey>& entries,
                                               const std::vector<bool>& deleted,
                                               const std::vector<HistoryRun>& runs) {
  // The same pairing as the views use, so that a deleted entry takes the run its curve showed.
  std::vector<std::int64_t> ids;
  const std::vector<LoggedRun> logged = MatchRunsToLog(mode, entries, runs);
  // logged has one element per entry, so deleted is read only as far as both lists reach; extra
  // flags beyond the entries are ignored.
  for (size_t i = 0; i < logged.size() && i < deleted.size(); ++i) {
    // A deleted entry with no paired run contributes no id.
    if (deleted[i] && logged[i].Run) ids.push_back(logged[i].Run->Id);
  }
  return ids;
}

void ForgetDeletedRuns(HWND owner, RunHistory* history, int mode,
                       const std::vector<LogEntryKey>& entries, const std::vector<bool>& deleted) {
  // With no history, or with no entry marked deleted, the store is never read.
  if (!history || std::find(deleted.begin(), deleted.end(), true) == deleted.end()) return;
  HistoryStore* store = history->Store();
  std::vector<HistoryRun> runs;
  // If the store is missing or cannot be read, nothing is forgotten, and the log deletion stands
  // on its own.
  if (!store || !store->ReadRuns(mode, runs)) return;
  const std::vector<std::int64_t> ids = RunsOfDeletedEntries(mode, entries, deleted, runs);
  // RunsDeleted is never called with an empty list.
  if (!ids.empty()) history->RunsDeleted(owner, ids);
}
