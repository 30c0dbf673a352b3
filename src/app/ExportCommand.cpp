#include "app/ExportCommand.h"

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include "history/HistoryStore.h"
#include "history/RunHistory.h"
#include "log/LogPaths.h"
#include "metrics/MetricsExport.h"
#include "platform/battery/ReadPowerSupplies.h"
#include "runs/ExportRuns.h"
#include "state/ProgramState.h"

namespace {

// Only an existing history is read; an export never makes one.
void OpenExistingHistory(HistoryStore& store) {
  const std::string database = ProgramDir + "zellwart.db";
  std::error_code error;
  if (std::filesystem::exists(database, error)) {
    store.Open(database, false, RunHistory::kDefaultBusyTimeoutMs);
  }
}

bool AnyLogIn(const std::vector<RunMode>& modes) {
  std::error_code error;
  for (RunMode mode : modes) {
    for (const std::string& file : {LogFilePath(mode), BackupFilePath(mode)}) {
      if (std::filesystem::exists(file, error)) return true;
    }
  }
  return false;
}

int Written(bool written, const std::string& path) {
  if (written) return 0;
  std::fprintf(stderr, "zellwart: die Datei %s konnte nicht geschrieben werden\n", path.c_str());
  return 1;
}

}  // namespace

int RunExportCommand(const std::string& path, const std::string& mode, const std::string& logFolder,
                     CsvStyle style) {
  ProgramDir = logFolder;
  HistoryStore store;
  OpenExistingHistory(store);
  const std::vector<RunMode> modes = mode == "countdown" ? std::vector<RunMode>{Countdown}
                                     : mode == "discharge"
                                         ? std::vector<RunMode>{Discharge}
                                         : std::vector<RunMode>{Countdown, Discharge};
  // The file is written all the same (its header line), but an empty export is most often a
  // wrong folder: say which one was read.
  if (!AnyLogIn(modes)) {
    std::fprintf(stderr, "zellwart: keine Logdateien in %s gefunden\n", ProgramDir.c_str());
  }
  return Written(ExportRuns(path, modes, store.IsOpen() ? &store : nullptr, style), path);
}

int RunExportMetricsCommand(const std::string& path, const std::string& logFolder) {
  ProgramDir = logFolder;
  HistoryStore store;
  OpenExistingHistory(store);
  const BatteryState battery =
      ReadPowerSupplies("/sys/class/power_supply", static_cast<std::int64_t>(std::time(nullptr)));
  return Written(ExportMetrics(path, store.IsOpen() ? &store : nullptr, battery), path);
}
