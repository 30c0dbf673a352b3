#include "app/ExportCommand.h"

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include "history/HistoryStore.h"
#include "history/RunHistory.h"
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

int Written(bool written, const std::string& path) {
  if (written) return 0;
  std::fprintf(stderr, "zellwart: die Datei %s konnte nicht geschrieben werden\n", path.c_str());
  return 1;
}

}  // namespace

int RunExportCommand(const std::string& path, const std::string& mode,
                     const std::string& logFolder) {
  ProgramDir = logFolder;
  HistoryStore store;
  OpenExistingHistory(store);
  const std::vector<RunMode> modes = mode == "countdown" ? std::vector<RunMode>{Countdown}
                                     : mode == "discharge"
                                         ? std::vector<RunMode>{Discharge}
                                         : std::vector<RunMode>{Countdown, Discharge};
  return Written(ExportRuns(path, modes, store.IsOpen() ? &store : nullptr), path);
}

int RunExportMetricsCommand(const std::string& path, const std::string& logFolder) {
  ProgramDir = logFolder;
  HistoryStore store;
  OpenExistingHistory(store);
  const BatteryState battery =
      ReadPowerSupplies("/sys/class/power_supply", static_cast<std::int64_t>(std::time(nullptr)));
  return Written(ExportMetrics(path, store.IsOpen() ? &store : nullptr, battery), path);
}
