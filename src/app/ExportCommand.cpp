#include "app/ExportCommand.h"

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include "history/HistoryStore.h"
#include "history/RunHistory.h"
#include "log/LogPaths.h"
#include "metrics/MetricsExport.h"
#include "platform/battery/ReadPowerSupplies.h"
#include "platform/translate/TranslateApi.h"
#include "runs/ExportRuns.h"
#include "state/ProgramState.h"

namespace {

// Only an existing history is read, and only read: an export never makes or changes one.
void OpenExistingHistory(HistoryStore& store) {
  const std::string database = ProgramDir + "zellwart.db";
  std::error_code error;
  if (std::filesystem::exists(database, error)) {
    store.OpenForReading(database, RunHistory::kDefaultBusyTimeoutMs);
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
  WriteError("zellwart: die Datei " + path + " konnte nicht geschrieben werden\n");
  return 1;
}

}  // namespace

int RunExportCommand(const std::string& path, const std::string& mode, const std::string& logFolder,
                     CsvStyle style) {
  std::error_code error;
  if (!std::filesystem::is_directory(logFolder, error)) {
    WriteError("zellwart: der Ordner der Logdateien " + logFolder +
               " fehlt oder ist kein Ordner; nichts exportiert\n");
    return 1;
  }
  ProgramDir = logFolder;
  // Only an existing history is read, and only read: the export never makes or changes one.
  HistoryStore store;
  const std::string database = ProgramDir + "zellwart.db";
  const bool hasHistory = std::filesystem::exists(database, error);
  const bool opened =
      hasHistory && store.OpenForReading(database, RunHistory::kDefaultBusyTimeoutMs);
  const std::vector<RunMode> modes = mode == "countdown" ? std::vector<RunMode>{Countdown}
                                     : mode == "discharge"
                                         ? std::vector<RunMode>{Discharge}
                                         : std::vector<RunMode>{Countdown, Discharge};
  // The file is written all the same (its header line), but an empty export is most often a
  // wrong folder: say which one was read.
  if (!AnyLogIn(modes)) {
    WriteError("zellwart: keine Logdateien in " + ProgramDir + " gefunden\n");
  }
  const ExportResult result = ExportRuns(path, modes, opened ? &store : nullptr, style);
  if (!result.Written) {
    return Written(false, path);
  }
  if (hasHistory && (!opened || result.WithoutHistory)) {
    const std::string why = opened ? result.HistoryError : store.LastError();
    WriteError("zellwart: der Verlauf " + database + " konnte nicht gelesen werden (" + why +
               "); die Datei " + path + " wurde ohne Verlauf geschrieben\n");
    return kExportWithoutHistory;
  }
  return 0;
}

int RunExportMetricsCommand(const std::string& path, const std::string& logFolder) {
  ProgramDir = logFolder;
  HistoryStore store;
  OpenExistingHistory(store);
  const BatteryState battery =
      ReadPowerSupplies("/sys/class/power_supply", static_cast<std::int64_t>(std::time(nullptr)));
  return Written(ExportMetrics(path, store.IsOpen() ? &store : nullptr, battery), path);
}
