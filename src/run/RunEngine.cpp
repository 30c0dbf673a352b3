#include "run/RunEngine.h"

#include <algorithm>

#include "estimate/RemainingTime.h"
#include "history/RunHistory.h"
#include "load/LoadMeter.h"
#include "load/SteadyLoadRun.h"
#include "log/DamagedLogs.h"
#include "log/LogFile.h"
#include "log/LogPaths.h"
#include "log/RunLog.h"
#include "log/RunLogLoader.h"
#include "log/TPerformanceArray.h"
#include "platform/battery/BatteryApi.h"
#include "platform/context/Api.h"
#include "platform/kernel/TimeApi.h"
#include "run/RunNotices.h"
#include "run/RunView.h"
#include "state/ProgramState.h"

namespace {

// The countdown of an automatic run with an empty log, and the range the settings offer.
constexpr std::int16_t kCountdownWithoutLog = 300;
constexpr int kShortestCountdown = 1;
constexpr int kLongestCountdown = 999;
// The countdown beeps in its last minutes, once more each minute.
constexpr int kBeepingMinutes = 10;
// A steady load's first minutes find the target; its spread counts from the fourth minute.
constexpr int kSteadySettleSeconds = 180;
// A cut-off run within this many minutes of empty at the power drawn now ran to empty.
constexpr double kEmptyWithinMinutes = 3;
// The stopwatch's time left out that counts as a sleep nobody announced.
constexpr std::int64_t kUnannouncedSleepMs = 1000;

bool Consent(HWND owner, const char* text, const char* caption) {
  return MessageBox(owner, text, caption, MB_YESNO | MB_ICONSTOP) == IDYES;
}

}  // namespace

RunEngine::RunEngine(HWND owner, RunView& view, RunHistory* history, const RemainingTime& remaining,
                     const RunOptions& options)
    : owner_(owner), view_(view), history_(history), remaining_(remaining), options_(options) {}

RunEngine::~RunEngine() {
  // A quit during a run ends its load here: the workers stop before the program goes, and the
  // history keeps the figures so far while it is still open.
  if (meter_) RecordLoad(GetBatteryState());
  steadyLoad_.reset();
}

int RunEngine::ElapsedMinutes() {
  std::int16_t h, m, s;
  stopwatch_.GetElapsed(h, m, s);
  return h * 60 + m;
}

std::string RunEngine::LoadNote() const {
  return steadyLoad_ ? steadyLoad_->Note() : "";
}

std::optional<int> RunEngine::ShownMinutesToEmpty() const {
  const RemainingEstimate left = remaining_.Shown();
  if (left.Kind != EstimateKind::ToEmpty) return std::nullopt;
  return left.Minutes;
}

void RunEngine::Start(const BatteryState& battery, bool byUnplug) {
  startedByUnplug_ = false;
  lastMinute_ = 0;
  sleepSeen_ = 0;
  lastMinutesNoticed_ = false;
  awaitingEstimate_ = false;
  if (!view_.StartTicks()) {
    if (CurrentMode == Countdown) {
      MessageBox(owner_,
                 "Es wurde kein freier Systemtimer gefunden.\nDer Countdown kann daher nicht "
                 "gestartet werden.",
                 "Countdown starten", MB_OK | MB_ICONEXCLAMATION);
    } else {
      MessageBox(owner_,
                 "Es wurde kein freier Systemtimer gefunden.\nDie Entladung kann daher nicht "
                 "gestartet werden.",
                 "Entladung starten", MB_OK | MB_ICONEXCLAMATION);
    }
    return;
  }

  int hours = 0;
  int minutes = 0;
  if (CurrentMode == Countdown) {
    const int count = RunLog->GetItemsInContainer();
    if (options_.Automatic && options_.CountdownFromEstimate &&
        remaining_.Shown().Kind == EstimateKind::ToEmpty) {
      CountdownMinutes = static_cast<std::int16_t>(remaining_.Shown().Minutes);
    } else if (options_.Automatic && count > 0) {
      long sum = 0;
      for (int i = 0; i < count; ++i) {
        std::int16_t entryMinutes;
        LogDate date;
        RunLog->GetRecord(i, entryMinutes, date);
        sum += entryMinutes;
      }
      CountdownMinutes = static_cast<std::int16_t>(sum / count);
    } else if (options_.Automatic) {
      CountdownMinutes = kCountdownWithoutLog;
    } else {
      // A hand-edited value outside what the settings dialog offers is taken to its nearest end.
      CountdownMinutes =
          static_cast<std::int16_t>(options_.Downtime < kShortestCountdown  ? kShortestCountdown
                                    : options_.Downtime > kLongestCountdown ? kLongestCountdown
                                                                            : options_.Downtime);
    }
    // Just unplugged, the remaining time is still being worked out: the countdown starts from
    // the log and takes the battery's own time once it is known.
    awaitingEstimate_ = options_.Automatic && options_.CountdownFromEstimate &&
                        remaining_.Shown().Kind == EstimateKind::Settling;
    hours = CountdownMinutes / 60;
    minutes = CountdownMinutes % 60;
  }

  RunRecordsWritten = 0;
  ++runNumber_;
  view_.OpenClock(hours, minutes);
  stopwatch_.Start();
  view_.ShowRunning(true);
  if (history_) history_->RunStarted(owner_, CurrentMode, battery);
  view_.ShowRunState();
  StartLoad(battery);
  startedByUnplug_ = byUnplug && Running();
}

void RunEngine::StartLoad(const BatteryState& battery) {
  if (!battery.Present) return;
  const bool steady = CurrentMode == Discharge && options_.SteadyLoad;
  meter_ = std::make_unique<LoadMeter>(static_cast<double>(CurrentTime()),
                                       steady ? kSteadySettleSeconds : 0);
  if (steady) steadyLoad_ = std::make_unique<SteadyLoadRun>(options_.LoadWatts);
  Measure(battery);
  // The kind of load is known from the start, even for a run that ends within its first minute.
  RecordLoad(battery);
}

void RunEngine::EndLoad(const BatteryState& battery) {
  if (meter_) RecordLoad(battery);
  meter_.reset();
  steadyLoad_.reset();
  view_.ShowReading(battery);
}

void RunEngine::Measure(const BatteryState& battery) {
  if (steadyLoad_) {
    steadyLoad_->Follow(battery);
    view_.ShowReading(battery);
  }
  // Only the battery's own discharge counts; a reading on mains is the charge going in.
  if (meter_ && battery.Present && !battery.OnMains && battery.PowerW) {
    meter_->Add(static_cast<double>(CurrentTime()), *battery.PowerW);
  }
}

void RunEngine::RecordLoad(const BatteryState& battery) {
  if (const std::optional<RunLoad> load = MeasuredLoad(); history_ && load) {
    history_->LoadMeasured(owner_, *load, battery);
  }
}

std::optional<RunLoad> RunEngine::MeasuredLoad() const {
  if (!meter_) return std::nullopt;
  RunLoad load;
  if (CurrentMode == Discharge) load.Kind = steadyLoad_ ? LoadKind::Steady : LoadKind::Pictures;
  if (steadyLoad_) load.TargetW = steadyLoad_->TargetW();
  if (meter_->AveragePowerW()) {
    load.EnergyUsedWh = meter_->EnergyWh();
    load.MeasuredPowerW = meter_->AveragePowerW();
  }
  load.MinuteDeviationW = meter_->MinuteDeviationW();
  return load;
}

void RunEngine::Stop(const BatteryState& battery, RunEnd end) {
  view_.StopTicks();
  stopwatch_.Stop();
  DropPendingBeeps();
  view_.ShowRunning(false);
  EndLoad(battery);
  const bool tooShort = EndsTooShort();
  startedByUnplug_ = false;
  if (history_) {
    if (tooShort) history_->DiscardRun(owner_, battery);
    history_->RunEnded(owner_, end, battery);
  }
  view_.ShowRunState();
  if (tooShort) {
    TakeOutRunningEntry();
  } else if (RunRecordsWritten > 0) {
    // The stopped run's last minute record is in the file; it becomes an ordinary entry now, so
    // that the next run's first record keeps it.
    RunRecordsWritten = 0;
    LoadRunLog(CurrentMode);
  }
  view_.RunEnded();
}

bool RunEngine::EndsTooShort() {
  if (!startedByUnplug_) return false;
  return ElapsedMinutes() < options_.MinimumMinutes;
}

void RunEngine::TakeOutRunningEntry() {
  if (RunRecordsWritten == 0) return;
  RunRecordsWritten = 0;
  // RunLog holds the stored entries only; the file and its backup go back to them.
  const std::string log = LogFilePath(CurrentMode);
  if (SaveLogFile(log.c_str(), -1) == -2) {
    ShowFileError(owner_, "Minutendatei schreiben", log.c_str());
    LoadRunLog(CurrentMode);
    return;
  }
  // The backup gets the same stored entries (the byte copy it was made with is gone).
  SaveLogFile(BackupFilePath(CurrentMode).c_str(), -1);
}

void RunEngine::Tick(const BatteryState& battery) {
  NoteUnannouncedSleep(battery);
  if (CurrentMode == Countdown) {
    CountdownTick(battery);
  } else {
    DischargeTick(battery);
  }
  if (Running()) Measure(battery);
}

void RunEngine::TakeEstimate(int elapsed) {
  if (!awaitingEstimate_) return;
  const RemainingEstimate left = remaining_.Shown();
  if (left.Kind == EstimateKind::ToEmpty) {
    // The first figure is kept for the whole countdown, as one taken at the start would be.
    CountdownMinutes = static_cast<std::int16_t>(
        std::min(elapsed + left.Minutes, static_cast<int>(RemainingTime::kLongestMinutes)));
    awaitingEstimate_ = false;
  } else if (left.Kind != EstimateKind::Settling || elapsed > kEstimateWaitMinutes) {
    awaitingEstimate_ = false;
  }
}

void RunEngine::CountdownTick(const BatteryState& battery) {
  std::int16_t h, m, s;
  stopwatch_.GetElapsed(h, m, s);
  if (m == lastMinute_) return;
  lastMinute_ = m;
  // The record first: the beeps go to the desktop's sound server, and however long that takes,
  // the minute is on the disk.
  WriteMinuteRecord(battery, h, m);
  if (!Running()) return;
  TakeEstimate(h * 60 + m);
  const int remaining = CountdownMinutes - (h * 60 + m);
  if (remaining >= 0) {
    if (remaining <= kBeepingMinutes) {
      DropPendingBeeps();  // the last minute's, should its sound server have held them up
      for (int i = 0; i < kBeepingMinutes + 1 - remaining; ++i) MessageBeep(0);
      if (!lastMinutesNoticed_) NoticeLastMinutes(remaining);
      lastMinutesNoticed_ = true;
    }
    view_.ShowClock(remaining / 60, remaining % 60);
  }
}

void RunEngine::DischargeTick(const BatteryState& battery) {
  view_.DrawActivity();
  std::int16_t h, m, s;
  stopwatch_.GetElapsed(h, m, s);
  if (m == lastMinute_) return;
  lastMinute_ = m;
  view_.ShowClock(h, m);
  view_.NextActivity();
  WriteMinuteRecord(battery, h, m);
}

void RunEngine::WriteMinuteRecord(const BatteryState& battery, std::int16_t hours,
                                  std::int16_t minutes) {
  // The timer goes on while the file error is shown; no record of that run is tried until it
  // is closed, so that one failure shows one message and the run ends when it is answered. A
  // run started meanwhile (the mains went and came) is another run: it records, and the answer
  // does not end it.
  if (tellingOfRecord_ == runNumber_) return;
  const std::string log = LogFilePath(CurrentMode);
  const bool saved = SaveMinuteRecord(static_cast<std::int16_t>(hours * 60 + minutes)) != -2;
  ShowKeptAsideLogs(owner_);
  view_.ShowRunState();
  if (saved) {
    // The load figures go into the minute's own transaction: one sync of the database.
    if (history_) {
      history_->MinuteRecorded(owner_, hours * 60 + minutes, battery, ShownMinutesToEmpty(),
                               MeasuredLoad());
    }
    return;
  }
  NoticeWriteFailure(log);
  const std::uint32_t run = runNumber_;
  const std::uint32_t telling = tellingOfRecord_;
  tellingOfRecord_ = run;
  ShowFileError(owner_, "Minutendatei schreiben", log.c_str());
  tellingOfRecord_ = telling;
  if (Running() && runNumber_ == run) {
    // The file cannot be written: a short run's entry could not be taken out of it either.
    startedByUnplug_ = false;
    Stop(battery);
  }
}

void RunEngine::GoingToSleep(const BatteryState& battery) {
  if (!Running() || stopwatch_.Sleeping()) return;
  // The minute reached so far goes into the log before the machine sleeps: it may not wake.
  Tick(battery);
  if (!Running()) return;  // the record could not be written
  stopwatch_.BeginSleep();
  if (history_) history_->SleepBegan(owner_, ElapsedMinutes(), battery);
}

void RunEngine::WokeUp(const BatteryState& battery) {
  if (!stopwatch_.Sleeping()) return;
  stopwatch_.EndSleep();
  sleepSeen_ = stopwatch_.SleptMilliseconds();
  if (history_) history_->SleepEnded(owner_, battery);
}

void RunEngine::NoteUnannouncedSleep(const BatteryState& battery) {
  if (!Running() || stopwatch_.Sleeping()) return;
  const std::int64_t slept = stopwatch_.SleptMilliseconds();
  if (slept - sleepSeen_ < kUnannouncedSleepMs) return;
  const std::int64_t now = CurrentTime();
  if (history_) {
    history_->SleptUnannounced(owner_, ElapsedMinutes(), now - (slept - sleepSeen_) / 1000, now,
                               battery);
  }
  sleepSeen_ = slept;
}

void RunEngine::CutOff(const BatteryState& battery) {
  // The last record holds the minutes so far, even when this minute has its record already.
  std::int16_t h, m, s;
  stopwatch_.GetElapsed(h, m, s);
  if (h * 60 + m > 0) {
    lastMinute_ = m;
    WriteMinuteRecord(battery, h, m);
    if (!Running()) return;  // the record could not be written: the run has ended
  }
  // Within three minutes of empty at the power drawn now, or empty enough for the system to act.
  const bool empty = battery.EnergyWh && battery.PowerW && *battery.PowerW > 0
                         ? *battery.EnergyWh / *battery.PowerW * 60 <= kEmptyWithinMinutes
                         : battery.Warning == BatteryWarning::Action;
  if (empty && history_) history_->RanToEmpty(owner_, battery);
  Stop(battery, RunEnd::CutOff);
  NoticeCutOff(h * 60 + m);
  CloseRunQuestions();
}

bool RunEngine::ConfirmStop() {
  const bool countdown = CurrentMode == Countdown;
  return Consent(owner_,
                 countdown ? "Wollen Sie den Countdown wirklich abbrechen?"
                           : "Wollen Sie die Entladung wirklich abbrechen?",
                 countdown ? "Countdown stoppen" : "Entladung stoppen");
}

bool RunEngine::ConfirmQuit() {
  const char* text = CurrentMode == Countdown
                         ? "Ein Countdown läuft.\nWollen Sie den Zellwart trotzdem beenden?"
                         : "Eine Entladung läuft.\nWollen Sie den Zellwart trotzdem beenden?";
  return Consent(owner_, text, "Zellwart beenden") || !Running();
}

bool RunEngine::ConfirmSwitch(RunMode mode) {
  const char* text = mode == Countdown ? "Eine Entladung läuft.\nWollen Sie trotzdem fortfahren?"
                                       : "Ein Countdown läuft.\nWollen Sie trotzdem fortfahren?";
  const char* caption = mode == Countdown ? "Countdown-Modus" : "Entladungs-Modus";
  return Consent(owner_, text, caption) || !Running();
}

void RunEngine::CloseRunQuestions() {
  for (const char* caption : {"Countdown stoppen", "Entladung stoppen", "Zellwart beenden",
                              "Countdown-Modus", "Entladungs-Modus"}) {
    CloseMessageBox(owner_, caption);
  }
}
