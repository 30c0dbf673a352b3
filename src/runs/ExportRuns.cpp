#include "runs/ExportRuns.h"

#include "history/RunsCsv.h"
#include "platform/file/AtomicFile.h"
#include "runs/LoggedRuns.h"

bool ExportRuns(const std::string& path, const std::vector<RunMode>& modes, HistoryStore* store) {
  std::vector<LoggedRun> runs;
  for (RunMode mode : modes) {
    std::vector<LoggedRun> ofMode = ReadLoggedRuns(mode, store);
    runs.insert(runs.end(), ofMode.begin(), ofMode.end());
  }
  return WriteFileAtomically(path, RunsCsv(runs)).Ok();
}
