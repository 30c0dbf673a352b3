#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "history/HistoryRecords.h"
#include "history/RunEnd.h"
#include "platform/battery/BatteryState.h"
#include "platform/kernel/WinTypes.h"
#include "run/RunOptions.h"
#include "run/TTimer.h"
#include "state/ProgramState.h"

class LoadMeter;
class RemainingTime;
class RunHistory;
class RunView;
class SteadyLoadRun;

// One run from its start to its end: the stopwatch, the second tick, the minute record in the
// mode's log, sleep and wake, the load of a discharge run and what the history keeps of it. It
// is handed each reading of the battery with the event it belongs to and shows what it does
// through its view; message boxes go over the owner window (none in a test).
class RunEngine {
 public:
  // history may be null (no history); remaining is the estimate the status bar shows; options
  // are the user's choices as they stand whenever the run looks at them.
  RunEngine(HWND owner, RunView& view, RunHistory* history, const RemainingTime& remaining,
            const RunOptions& options);
  // The remaining time the engine counts from, as shown now.
  const RemainingTime& Remaining() const { return remaining_; }
  ~RunEngine();
  RunEngine(const RunEngine&) = delete;
  RunEngine& operator=(const RunEngine&) = delete;

  // Starts a run in the current mode; byUnplug marks a run the unplugged mains started.
  void Start(const BatteryState& battery, bool byUnplug = false);
  // Ends the run; the history keeps how (the user or a failure, or the mains coming back).
  void Stop(const BatteryState& battery, RunEnd end = RunEnd::Stopped);
  // The second tick of the run.
  void Tick(const BatteryState& battery);
  // The machine goes to sleep: the minute so far is recorded and the stopwatch stands still.
  void GoingToSleep(const BatteryState& battery);
  void WokeUp(const BatteryState& battery);
  // A critical reading: the run ends with a last record, as cut off.
  void CutOff(const BatteryState& battery);
  // The questions about the run going on, over the owner. Stop: whether the user wants it
  // stopped. Quit and switching the mode (to the other one): whether the way is free, because
  // the user agreed or the run ended by itself while the question was open.
  bool ConfirmStop();
  bool ConfirmQuit();
  bool ConfirmSwitch(RunMode mode);
  // The run ended by itself: a question about stopping it, quitting or switching the mode has
  // lost its reason.
  void CloseRunQuestions();

  bool Running() const { return stopwatch_.IsRunning() != 0; }
  const TTimer& Stopwatch() const { return stopwatch_; }
  // The run's time so far, in whole minutes.
  int ElapsedMinutes();
  // The steady load's note for the status bar, empty without one.
  std::string LoadNote() const;
  // The remaining minutes to empty shown now, empty while unknown.
  std::optional<int> ShownMinutesToEmpty() const;

 private:
  void CountdownTick(const BatteryState& battery);
  void DischargeTick(const BatteryState& battery);
  void WriteMinuteRecord(const BatteryState& battery, std::int16_t hours, std::int16_t minutes);
  // A sleep that was not announced shows in the stopwatch's time left out: the history keeps it.
  void NoteUnannouncedSleep(const BatteryState& battery);
  // An automatic run that ended too short to count: its entry goes out of the log again.
  bool EndsTooShort();
  void TakeOutRunningEntry();
  void StartLoad(const BatteryState& battery);
  void EndLoad(const BatteryState& battery);
  // Once a tick of a run: the power readings into the run's meter and the steady load.
  void Measure(const BatteryState& battery);
  // The run's load and its figures, for the history.
  void RecordLoad(const BatteryState& battery);
  // The run's load and its figures so far, for the history; empty without a battery.
  std::optional<RunLoad> MeasuredLoad() const;
  // A countdown waiting for the remaining time takes its first figure, within a few minutes.
  void TakeEstimate(int elapsed);
  static constexpr int kEstimateWaitMinutes = 3;

  HWND owner_;
  RunView& view_;
  RunHistory* history_;
  const RemainingTime& remaining_;
  const RunOptions& options_;
  TTimer stopwatch_;
  std::int16_t lastMinute_ = 0;
  // The stopwatch's time left out that the history knows of, in milliseconds.
  std::int64_t sleepSeen_ = 0;
  // The desktop has been told that this countdown is in its last minutes.
  bool lastMinutesNoticed_ = false;
  // Counts the runs started, so that what belongs to one run can tell it from the next.
  std::uint32_t runNumber_ = 0;
  // The run whose minute record's file error is shown, 0 for none.
  std::uint32_t tellingOfRecord_ = 0;
  // The run going on was started by the unplugged mains, not by hand.
  bool startedByUnplug_ = false;
  // A countdown that waits for the remaining time's first figure (CountdownFromEstimate).
  bool awaitingEstimate_ = false;
  // What the battery's power readings say of the running run, on a machine with a battery.
  std::unique_ptr<LoadMeter> meter_;
  std::unique_ptr<SteadyLoadRun> steadyLoad_;
};
