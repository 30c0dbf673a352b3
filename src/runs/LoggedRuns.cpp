/*
 * Turns a mode's log file into LogEntryKeys and pairs those with the history's runs. Reading and
 * matching are kept apart, so a caller that already holds entries can use MatchLoggedRuns
 * directly.
 */
#include "runs/LoggedRuns.h"

#include "history/HistoryStore.h"
#include "history/RunHistory.h"
#include "log/RunLogLoader.h"
#include "log/TPerformanceArray.h"
#include "runs/MatchRunsToLog.h"

std::vector<LogEntryKey> LogEntryKeys(const TPerformanceArray& log) {
  std::vector<LogEntryKey> keys;
  keys.reserve(static_cast<size_t>(log.GetItemsInContainer()));
  // One key per record, in the array's own order, so that index i of the keys matches index i of
  // the log.
  for (int i = 0; i < log.GetItemsInContainer(); ++i) {
    std::int16_t minutes;
    LogDate date;
    log.GetRecord(i, minutes, date);
    // The log stores the year counted from 1900, and the key holds the full year; for example, 124
    // becomes 2024.
    keys.push_back({minutes, date.Year + 1900, date.Month, date.Day});
  }
  return keys;
}

std::vector<LogEntryKey> ReadLogEntries(RunMode mode) {
  TPerformanceArray log(10, 0, 10);
  LoadRunLog(mode, log);
  return LogEntryKeys(log);
}

std::vector<LoggedRun> MatchLoggedRuns(RunMode mode, const std::vector<LogEntryKey>& entries,
                                       HistoryStore* store) {
  // With no store, the run list is empty, and every returned entry has no Run.
  const std::vector<HistoryRun> runs = store ? store->RunsOfMode(mode) : std::vector<HistoryRun>{};
  return MatchRunsToLog(mode, entries, runs);
}

std::vector<LoggedRun> ReadLoggedRuns(RunMode mode, HistoryStore* store) {
  return MatchLoggedRuns(mode, ReadLogEntries(mode), store);
}

HistoryStore* HistoryToRead(RunHistory* history) {
  // Lets callers write the same line whether or not a history exists.
  return history ? history->Store() : nullptr;
}
