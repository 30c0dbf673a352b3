/*
 * Gathers the log entries of each requested mode, paired with history runs while the history reads
 * cleanly, and writes them all as one CSV in a single atomic replacement.
 */
#include "runs/ExportRuns.h"

#include "history/HistoryStore.h"
#include "history/RunsCsv.h"
#include "platform/file/AtomicFile.h"
#include "runs/LoggedRuns.h"
#include "runs/MatchRunsToLog.h"

ExportResult ExportRuns(const std::string& path, const std::vector<RunMode>& modes,
                        HistoryStore* store, CsvStyle style) {
  ExportResult result;
  std::vector<LoggedRun> runs;
  for (RunMode mode : modes) {
    std::vector<HistoryRun> history;
    // After the first failed read, no further reads are tried, and the first error is the one
    // kept.
    if (store && !result.WithoutHistory && !store->ReadRuns(mode, history)) {
      result.WithoutHistory = true;
      result.HistoryError = store->LastError();
    }
    // Drops anything a failed read left behind, so this mode's entries are paired with no runs.
    if (result.WithoutHistory) history.clear();
    std::vector<LoggedRun> ofMode = MatchRunsToLog(mode, ReadLogEntries(mode), history);
    runs.insert(runs.end(), ofMode.begin(), ofMode.end());
  }
  // A history that failed part-way takes no part at all: every row is from the logs alone.
  if (result.WithoutHistory) {
    for (LoggedRun& run : runs) run.Run.reset();
  }
  // Written reflects only the file write; an export without history can still succeed.
  result.Written = WriteFileAtomically(path, RunsCsv(runs, style)).Ok();
  return result;
}
