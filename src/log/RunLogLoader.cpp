#include "log/RunLogLoader.h"

#include "log/LogFile.h"
#include "log/LogPaths.h"
#include "log/RunLog.h"
#include "log/TPerformanceArray.h"

namespace {

// Drops the last `count` entries of the log (never more than it has).
void DropLast(TPerformanceArray& log, int count) {
  for (; count > 0 && log.GetItemsInContainer() > 0; --count) {
    log.Destroy(log.GetItemsInContainer() - 1);
  }
}

}  // namespace

std::int16_t LoadRunLog(RunMode mode) {
  return LoadRunLog(mode, *RunLog);
}

std::int16_t LoadRunLog(RunMode mode, TPerformanceArray& log) {
  std::int16_t result = LoadLogFile(LogFilePath(mode).c_str(), log);
  // The log file holds the running entry once the run has written a record; the backup, a
  // minute older, once it has written two.
  int provisional = RunRecordsWritten > 0 ? 1 : 0;
  if (result == -1) {
    result = LoadLogFile(BackupFilePath(mode).c_str(), log);
    provisional = RunRecordsWritten > 1 ? 1 : 0;
  }
  if (result == 1 && mode == CurrentMode) DropLast(log, provisional);
  return result;
}

std::int16_t SaveRunLog(RunMode mode) {
  const bool holdsRun = mode == CurrentMode && RunRecordsWritten > 0;
  return SaveLogFile(LogFilePath(mode).c_str(), holdsRun ? RunningEntryMinutes : -1);
}

std::int16_t SaveMinuteRecord(std::int16_t minutes) {
  const std::int16_t result =
      SaveLogFile(LogFilePath(CurrentMode).c_str(), minutes, BackupFilePath(CurrentMode).c_str());
  if (result == 1) {
    RunningEntryMinutes = minutes;
    if (RunRecordsWritten < 2) ++RunRecordsWritten;
    ++MinuteRecordCount;
  }
  return result;
}
