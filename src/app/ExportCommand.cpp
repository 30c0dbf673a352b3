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
#include "power/BatteryOptions.h"
#include "report/WriteReport.h"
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

namespace {

// The history beside the logs, opened for reading where there is one.
struct ExistingHistory {
  std::string Database;
  bool Exists = false;
  bool Opened = false;
  HistoryStore Store;
  HistoryStore* Readable() { return Opened ? &Store : nullptr; }
};

// Takes the folder of the logs as the program folder and opens its history; false, told on
// standard error, when the folder is missing.
bool EnterLogFolder(const std::string& logFolder, ExistingHistory& history) {
  std::error_code error;
  if (!std::filesystem::is_directory(logFolder, error)) {
    WriteError("zellwart: der Ordner der Logdateien " + logFolder +
               " fehlt oder ist kein Ordner; nichts exportiert\n");
    return false;
  }
  ProgramDir = logFolder;
  // Only an existing history is read, and only read: the export never makes or changes one.
  history.Database = ProgramDir + "zellwart.db";
  history.Exists = std::filesystem::exists(history.Database, error);
  history.Opened = history.Exists && history.Store.OpenForReading(
                                         history.Database, RunHistory::kDefaultBusyTimeoutMs);
  return true;
}

// The exit code of a written export, and what standard error says of it.
int ExportExitCode(const ExportResult& result, ExistingHistory& history, const std::string& path) {
  if (!result.Written) return Written(false, path);
  if (history.Exists && (!history.Opened || result.WithoutHistory)) {
    const std::string why = history.Opened ? result.HistoryError : history.Store.LastError();
    WriteError("zellwart: der Verlauf " + history.Database + " konnte nicht gelesen werden (" +
               why + "); die Datei " + path + " wurde ohne Verlauf geschrieben\n");
    return kExportWithoutHistory;
  }
  return 0;
}

// The file is written all the same, but an empty export is most often a wrong folder: say
// which one was read.
void WarnWithoutLogs(const std::vector<RunMode>& modes) {
  if (!AnyLogIn(modes)) {
    WriteError("zellwart: keine Logdateien in " + ProgramDir + " gefunden\n");
  }
}

}  // namespace

int RunExportCommand(const std::string& path, const std::string& mode, const std::string& logFolder,
                     CsvStyle style) {
  ExistingHistory history;
  if (!EnterLogFolder(logFolder, history)) return 1;
  const std::vector<RunMode> modes = mode == "countdown" ? std::vector<RunMode>{Countdown}
                                     : mode == "discharge"
                                         ? std::vector<RunMode>{Discharge}
                                         : std::vector<RunMode>{Countdown, Discharge};
  WarnWithoutLogs(modes);
  return ExportExitCode(ExportRuns(path, modes, history.Readable(), style), history, path);
}

int RunReportCommand(const std::string& path, const std::string& logFolder) {
  ExistingHistory history;
  if (!EnterLogFolder(logFolder, history)) return 1;
  WarnWithoutLogs({Countdown, Discharge});
  // The steady load's target as set, for the runtimes at it.
  ReadBatteryOptions();
  const auto now = static_cast<std::int64_t>(std::time(nullptr));
  const BatteryState battery = ReadPowerSupplies("/sys/class/power_supply", now);
  return ExportExitCode(
      WriteReport(path, history.Readable(), now, IdentityOf(battery, ReadMachineName()), LoadWatts),
      history, path);
}

int RunExportMetricsCommand(const std::string& path, const std::string& logFolder) {
  ProgramDir = logFolder;
  HistoryStore store;
  OpenExistingHistory(store);
  const BatteryState battery =
      ReadPowerSupplies("/sys/class/power_supply", static_cast<std::int64_t>(std::time(nullptr)));
  return Written(ExportMetrics(path, store.IsOpen() ? &store : nullptr, battery), path);
}
