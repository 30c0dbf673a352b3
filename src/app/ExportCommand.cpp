#include "app/ExportCommand.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "history/HistoryStore.h"
#include "history/RunHistory.h"
#include "runs/ExportRuns.h"
#include "state/ProgramState.h"

int RunExportCommand(const std::string& path, const std::string& mode,
                     const std::string& logFolder) {
  ProgramDir = logFolder;
  // Only an existing history is read; the export never makes one.
  HistoryStore store;
  const std::string database = ProgramDir + "zellwart.db";
  std::error_code error;
  if (std::filesystem::exists(database, error)) {
    store.Open(database, false, RunHistory::kDefaultBusyTimeoutMs);
  }
  const std::vector<RunMode> modes = mode == "countdown" ? std::vector<RunMode>{Countdown}
                                     : mode == "discharge"
                                         ? std::vector<RunMode>{Discharge}
                                         : std::vector<RunMode>{Countdown, Discharge};
  if (!ExportRuns(path, modes, store.IsOpen() ? &store : nullptr)) {
    std::fprintf(stderr, "zellwart: die Datei %s konnte nicht geschrieben werden\n", path.c_str());
    return 1;
  }
  return 0;
}
