/*
 * Gathers the logged runs of every given mode, mode by mode in the given order, into one list,
 * writes it as CSV in the given style, and returns whether that write succeeded.
 */
#include "log/ExportRuns.h"

#include "history/RunsCsv.h"
#include "log/LoggedRuns.h"
#include "platform/file/AtomicFile.h"

bool ExportRuns(const std::string& path, const std::vector<RunMode>& modes, HistoryStore* store,
                CsvStyle style) {
  std::vector<LoggedRun> runs;
  for (RunMode mode : modes) {
    std::vector<LoggedRun> ofMode = ReadLoggedRuns(mode, store);
    runs.insert(runs.end(), ofMode.begin(), ofMode.end());
  }
  return WriteFileAtomically(path, RunsCsv(runs, style));
}
