#include "history/RunHistory.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "history/LocalIsoTime.h"
#include "history/MatchRunsToLog.h"
#include "platform/battery/BatteryApi.h"
#include "platform/core/TimeApi.h"
#include "platform/core/WinConstants.h"
#include "platform/dialog/MessageBoxApi.h"

RunHistory::RunHistory(std::string path, int busyTimeoutMs)
    : path_(std::move(path)), busyTimeoutMs_(busyTimeoutMs) {}

bool RunHistory::EnsureOpen(const BatteryState& battery) {
  if (store_.IsOpen()) return true;
  if (openFailed_) return false;
  std::error_code error;
  if (!battery.Present && !std::filesystem::exists(path_, error)) return false;
  if (store_.Open(path_, true, busyTimeoutMs_)) return true;
  openFailed_ = true;
  failurePending_ = true;
  return false;
}

bool RunHistory::EnsureRunRow() {
  if (runId_ != 0) return true;
  runId_ = store_.BeginRun(runMode_, runStartedAt_, runStartBattery_);
  if (runId_ == 0) Failed();
  return runId_ != 0;
}

void RunHistory::SampleWear(const BatteryState& battery) {
  if (!battery.Present ||
      (!battery.EnergyFullWh && !battery.EnergyDesignWh && !battery.CycleCount)) {
    return;
  }
  const std::int64_t now = CurrentTime();
  const std::string day = LocalIsoTime(now).substr(0, 10);
  if (day == wearDay_) return;
  if (store_.RecordWear(now, battery)) {
    wearDay_ = day;
  } else {
    Failed();
  }
}

void RunHistory::Failed() {
  failurePending_ = true;
  const int code = store_.LastCode() & 0xFF;
  if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) {
    store_.Close();
    openFailed_ = true;
  }
}

void RunHistory::Tell(HWND owner) {
  if (!failurePending_ || owner == 0) return;
  failurePending_ = false;
  if (told_) return;
  // Noted before the box: ticks go on while it is open and may fail again.
  told_ = true;
  const std::string text =
      "Der Verlauf der Entleerungen kann nicht gespeichert werden.\nPrüfen Sie, ob die Datei " +
      path_ +
      " gesperrt, beschädigt oder schreibgeschützt ist.\nDie Protokolldateien und die laufende "
      "Entleerung sind davon nicht betroffen.";
  MessageBox(owner, text.c_str(), kCaption, MB_OK | MB_ICONEXCLAMATION);
}

void RunHistory::ProgramStarted() {
  const BatteryState battery = GetBatteryState();
  if (!EnsureOpen(battery)) return;
  if (!store_.MarkUnfinishedRunsCutOff(cutOffModes_)) Failed();
  if (store_.IsOpen()) SampleWear(battery);
}

void RunHistory::CompleteFromLog(int mode, const std::vector<LogEntryKey>& entries) {
  if (!store_.IsOpen()) return;
  std::vector<HistoryRun> runs;
  if (!store_.ReadRuns(mode, runs)) return;
  for (const LoggedRun& logged : MatchRunsToLog(mode, entries, runs)) {
    const auto& run = logged.Run;
    if (run && run->End == RunEnd::CutOff && run->Minutes + 1 == logged.Entry.Minutes &&
        !store_.CompleteRunMinutes(run->Id, logged.Entry.Minutes)) {
      Failed();
      return;
    }
  }
}

void RunHistory::ProgramEnded() {
  RunEnded(0, RunEnd::Quit);
  if (!pendingEnds_.empty() && store_.IsOpen()) {
    // The last chance: a longer wait for the lock, still short enough not to hold up the end.
    sqlite3_busy_timeout(store_.Connection().Handle(), kQuitBusyTimeoutMs);
    WritePendingEnds();
  }
  store_.Close();
}

bool RunHistory::WritePendingEnds() {
  while (!pendingEnds_.empty()) {
    const PendingEnd& end = pendingEnds_.front();
    if (!store_.IsOpen() || !store_.EndRun(end.runId, end.how, end.at, end.battery)) return false;
    pendingEnds_.erase(pendingEnds_.begin());
  }
  return true;
}

void RunHistory::RunStarted(HWND owner, int mode) {
  const BatteryState battery = GetBatteryState();
  if (EnsureOpen(battery)) WritePendingEnds();
  runActive_ = true;
  runId_ = 0;
  runMode_ = mode;
  runStartedAt_ = CurrentTime();
  runStartBattery_ = battery;
  openFailed_ = false;
  if (EnsureOpen(battery) && EnsureRunRow()) SampleWear(battery);
  Tell(owner);
}

void RunHistory::MinuteRecorded(HWND owner, int minutes) {
  if (!runActive_) return;
  const BatteryState battery = GetBatteryState();
  if (EnsureOpen(battery)) WritePendingEnds();
  if (EnsureOpen(battery) && EnsureRunRow()) {
    if (store_.RecordMinute(runId_, minutes, CurrentTime(), battery)) {
      SampleWear(battery);
    } else {
      Failed();
    }
  }
  Tell(owner);
}

void RunHistory::RunEnded(HWND owner, RunEnd how) {
  if (!runActive_) return;
  runActive_ = false;
  const BatteryState battery = GetBatteryState();
  if (EnsureOpen(battery) && EnsureRunRow()) {
    // An end that cannot be written now (another program holds a lock) is kept and written at
    // the next chance: the next run's start or minute, or the end of the program.
    pendingEnds_.push_back({runId_, how, CurrentTime(), battery});
    if (!WritePendingEnds()) Failed();
  }
  runId_ = 0;
  Tell(owner);
}

void RunHistory::LogEntriesDeleted(HWND owner, int mode, const std::vector<LogEntryKey>& entries,
                                   const std::vector<bool>& deleted) {
  // Only a database that exists has runs to forget: none is made for a deletion.
  if (!EnsureOpen(BatteryState{})) return;
  WritePendingEnds();
  if (!store_.DeleteRunsOfLogEntries(mode, entries, deleted, runActive_ ? runId_ : 0)) {
    Failed();
  }
  Tell(owner);
}
