#include "history/RunHistory.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "history/LocalIsoTime.h"
#include "platform/battery/BatteryApi.h"
#include "platform/kernel/TimeApi.h"
#include "platform/kernel/WinConstants.h"

RunHistory::RunHistory(std::string path, Report report, Started started, int busyTimeoutMs)
    : path_(std::move(path)),
      report_(std::move(report)),
      started_(std::move(started)),
      busyTimeoutMs_(busyTimeoutMs) {}

bool RunHistory::EnsureOpen(const BatteryState& battery) {
  if (store_.IsOpen()) return true;
  // After the program's end nothing opens the database again: what still holds the history
  // (a window going after it) writes nothing more.
  if (openFailed_ || ended_) return false;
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
  // A battery put in during the day takes that day's sample.
  if (day == wearDay_ && battery.Identity == wearBattery_) return;
  if (store_.RecordWear(now, battery)) {
    wearDay_ = day;
    wearBattery_ = battery.Identity;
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
      " gesperrt, beschädigt oder schreibgeschützt ist.\nDie Logdateien und die laufende "
      "Entleerung sind davon nicht betroffen.";
  if (report_) report_(owner, text);
}

void RunHistory::EnsureStarted(const BatteryState& battery) {
  if (hasStarted_) return;
  // Noted first: started reads the history through the calls that come here.
  hasStarted_ = true;
  if (EnsureOpen(battery)) {
    if (!store_.MarkUnfinishedRunsCutOff(cutOffModes_)) Failed();
    if (store_.IsOpen()) SampleWear(battery);
  }
  if (started_) started_(*this);
}

void RunHistory::Start(HWND owner, const BatteryState& battery) {
  EnsureStarted(battery);
  if (store_.IsOpen() && !BatteryDay::Thin(store_.Connection(), CurrentTime())) Failed();
  BatteryRead(owner, battery);
}

void RunHistory::StartForReader() {
  // A reader may come first, before any reading was handed in: it starts the history with the
  // battery as it is now.
  if (!hasStarted_) EnsureStarted(GetBatteryState());
}

HistoryStore* RunHistory::Store() {
  StartForReader();
  return store_.IsOpen() ? &store_ : nullptr;
}

void RunHistory::CompleteRun(std::int64_t runId, int minutes) {
  if (store_.IsOpen() && !store_.CompleteRunMinutes(runId, minutes)) Failed();
}

void RunHistory::BatteryRead(HWND owner, const BatteryState& battery) {
  if (!hasStarted_) return;
  if (!battery.Present) return;
  if (EnsureOpen(battery)) {
    SampleWear(battery);
    if (day_.Keep(battery, CurrentTime()) && day_.Full()) FlushDay();
  }
  Tell(owner);
}

void RunHistory::MachineSleeps(HWND owner, bool asleep, const BatteryState& battery) {
  if (!hasStarted_ || !store_.IsOpen()) return;
  day_.Note(asleep ? DayEvent::Sleep : DayEvent::Wake, battery, CurrentTime());
  // Written before the sleep: the machine may not wake again.
  FlushDay();
  Tell(owner);
}

std::vector<DayReading> RunHistory::DayReadings(std::int64_t from, std::int64_t to) {
  StartForReader();
  FlushDay();
  if (!store_.IsOpen()) return {};
  return BatteryDay::Between(store_.Connection(), from, to);
}

void RunHistory::FlushDay() {
  if (store_.IsOpen() && day_.HasWaiting() && !day_.Flush(store_.Connection())) Failed();
}

void RunHistory::ProgramEnded(const BatteryState& battery) {
  EnsureStarted(battery);
  FlushDay();
  RunEnded(0, RunEnd::Quit, battery);
  if (!pendingEnds_.empty() && store_.IsOpen()) {
    // The last chance: a longer wait for the lock, still short enough not to hold up the end.
    sqlite3_busy_timeout(store_.Connection().Handle(), kQuitBusyTimeoutMs);
    WritePendingEnds();
  }
  store_.Close();
  ended_ = true;
}

bool RunHistory::WritePendingEnds() {
  while (!pendingEnds_.empty()) {
    const PendingEnd& end = pendingEnds_.front();
    if (!store_.IsOpen() || !store_.EndRun(end.runId, end.how, end.at, end.battery)) return false;
    pendingEnds_.erase(pendingEnds_.begin());
  }
  return true;
}

void RunHistory::RunStarted(HWND owner, int mode, const BatteryState& battery) {
  EnsureStarted(battery);
  if (EnsureOpen(battery)) WritePendingEnds();
  runActive_ = true;
  runId_ = 0;
  runMode_ = mode;
  runStartedAt_ = CurrentTime();
  runStartBattery_ = battery;
  sleepOpen_ = false;
  openFailed_ = false;
  if (EnsureOpen(battery) && EnsureRunRow()) SampleWear(battery);
  Tell(owner);
}

void RunHistory::MinuteRecorded(HWND owner, int minutes, const BatteryState& battery,
                                std::optional<int> estimate, const std::optional<RunLoad>& load) {
  if (!runActive_) return;
  if (EnsureOpen(battery)) WritePendingEnds();
  if (EnsureOpen(battery) && EnsureRunRow()) {
    if (store_.RecordMinute(runId_, minutes, CurrentTime(), battery, estimate, load)) {
      SampleWear(battery);
    } else {
      Failed();
    }
  }
  Tell(owner);
}

void RunHistory::LoadMeasured(HWND owner, const RunLoad& load, const BatteryState& battery) {
  if (!runActive_) return;
  if (EnsureOpen(battery) && EnsureRunRow() && !store_.RecordLoad(runId_, load)) {
    Failed();
  }
  Tell(owner);
}

void RunHistory::RunEnded(HWND owner, RunEnd how, const BatteryState& battery) {
  if (!runActive_) return;
  // A run that ends in its sleep (the mains came back meanwhile) woke as it ended.
  if (sleepOpen_) SleepEnded(0, battery);
  runActive_ = false;
  if (EnsureOpen(battery) && EnsureRunRow()) {
    // An end that cannot be written now (another program holds a lock) is kept and written at
    // the next chance: the next run's start or minute, or the end of the program.
    pendingEnds_.push_back({runId_, how, CurrentTime(), battery});
    if (!WritePendingEnds()) Failed();
  }
  runId_ = 0;
  Tell(owner);
}

template <typename Write>
void RunHistory::WriteRun(HWND owner, const BatteryState& battery, Write write) {
  if (!runActive_) return;
  if (EnsureOpen(battery) && EnsureRunRow() && !write()) Failed();
  Tell(owner);
}

void RunHistory::SleepBegan(HWND owner, int minutes, const BatteryState& battery) {
  if (!runActive_) return;
  sleepOpen_ = true;
  WriteRun(owner, battery, [&] { return store_.BeginSleep(runId_, minutes, CurrentTime()); });
}

void RunHistory::SleepEnded(HWND owner, const BatteryState& battery) {
  if (!sleepOpen_) return;
  sleepOpen_ = false;
  WriteRun(owner, battery, [&] { return store_.EndSleep(runId_, CurrentTime()); });
}

void RunHistory::SleptUnannounced(HWND owner, int minutes, std::int64_t from, std::int64_t to,
                                  const BatteryState& battery) {
  WriteRun(owner, battery, [&] { return store_.RecordSleep(runId_, minutes, from, to); });
}

void RunHistory::DiscardRun(HWND owner, const BatteryState& battery) {
  WriteRun(owner, battery, [&] { return store_.DiscardRun(runId_); });
}

void RunHistory::RanToEmpty(HWND owner, const BatteryState& battery) {
  WriteRun(owner, battery, [&] { return store_.MarkRanToEmpty(runId_); });
}

void RunHistory::RunsDeleted(HWND owner, const std::vector<std::int64_t>& ids) {
  StartForReader();
  // Only a database that exists has runs to forget: none is made for a deletion.
  if (!EnsureOpen(BatteryState{})) return;
  WritePendingEnds();
  std::vector<std::int64_t> doomed = ids;
  if (runActive_) std::erase(doomed, runId_);
  if (!store_.DeleteRuns(doomed)) Failed();
  Tell(owner);
}
