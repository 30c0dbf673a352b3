#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "history/BatteryDay.h"
#include "history/HistoryRecords.h"
#include "history/HistoryStore.h"
#include "history/RunEnd.h"
#include "platform/battery/BatteryState.h"
#include "platform/kernel/WinTypes.h"

// The program's side of the history: it follows the runs as the main window makes them and
// writes them to the store. Nothing here can stop a run or reach a log: when the database is
// locked, damaged or unwritable the user is told once per program run and the history waits
// (a failed start is made up at the next minute, a database that would not open is tried again
// at the next run). The database is made only on a machine with a battery; once it exists it
// follows every run. How the user is told is the caller's: the history hands it the text.
// Nothing is opened before Start (once the main window shows) or the first call that needs the
// history (a run, a read of it, the end of the program), whichever comes first.
class RunHistory {
 public:
  static constexpr int kDefaultBusyTimeoutMs = 250;
  static constexpr int kQuitBusyTimeoutMs = 2000;

  // Told the owner window and the text of a failure, once per program run.
  using Report = std::function<void(HWND owner, const std::string& text)>;

  // Called with the history once it has started (the caller completes the cut-off runs).
  using Started = std::function<void(RunHistory& history)>;

  RunHistory(std::string path, Report report, Started started = {},
             int busyTimeoutMs = kDefaultBusyTimeoutMs);

  // Every call that follows a run or the battery is handed the reading of the battery that
  // came with its event, the same one the status bar and the run see.

  // Once the main window shows: opens the database (made now when there is a battery), ends
  // runs left unfinished as cut off, takes the day's wear sample and calls started. A failure
  // is told over the owner as at a reading of the battery, else at the next call with a window.
  void Start(HWND owner, const BatteryState& battery);
  // A reading of the battery came: the database is made when it is the first battery seen,
  // and the day's wear sample is taken when the day has none yet. Before the start, nothing:
  // the start does the same.
  void BatteryRead(HWND owner, const BatteryState& battery);
  // The machine goes to sleep or has woken, run or not: the battery's day marks it.
  void MachineSleeps(HWND owner, bool asleep, const BatteryState& battery);
  // At the end of the program: a run still going on ends as quit, and an end that could not be
  // written yet is tried once more, waiting a little longer for a lock.
  void ProgramEnded(const BatteryState& battery);
  // The modes whose runs the start found cut off: their logs may hold one minute more.
  const std::vector<int>& CutOffModes() const { return cutOffModes_; }
  // A cut-off run that trails its log entry by the minute the power loss took takes the
  // entry's minutes.
  void CompleteRun(std::int64_t runId, int minutes);

  // The owner is the window any message is shown over.
  void RunStarted(HWND owner, int mode, const BatteryState& battery);
  // The estimate is the remaining minutes to empty shown in that minute, empty while unknown.
  // The run's load figures so far go into the same transaction as the minute, so a cut-off run
  // keeps its last minute's and a minute costs one sync of the database.
  void MinuteRecorded(HWND owner, int minutes, const BatteryState& battery,
                      std::optional<int> estimate = std::nullopt,
                      const std::optional<RunLoad>& load = std::nullopt);
  // The run's load and its figures so far, at its start and its end.
  void LoadMeasured(HWND owner, const RunLoad& load, const BatteryState& battery);
  // Ends the run going on, if any; a second call for the same run does nothing, so a caller
  // that knows better (the mains came back) calls first and the plain stop after it.
  void RunEnded(HWND owner, RunEnd how, const BatteryState& battery);
  // The machine goes to sleep during the run, at these minutes of it, and wakes again.
  void SleepBegan(HWND owner, int minutes, const BatteryState& battery);
  void SleepEnded(HWND owner, const BatteryState& battery);
  // A sleep that nobody announced, found afterwards from the clock: from and to.
  void SleptUnannounced(HWND owner, int minutes, std::int64_t from, std::int64_t to,
                        const BatteryState& battery);
  // The run going on is left out of the figures when it ends (it leaves no log entry).
  void DiscardRun(HWND owner, const BatteryState& battery);
  // The run going on made its last record as the battery ran empty.
  void RanToEmpty(HWND owner, const BatteryState& battery);
  // The runs of the log entries that the list dialog deleted; the run going on takes no part.
  void RunsDeleted(HWND owner, const std::vector<std::int64_t>& ids);

  // The battery's day from minute from up to minute to, what still waits written first.
  std::vector<DayReading> DayReadings(std::int64_t from, std::int64_t to);

  // The store for reading, or null while there is no open database.
  HistoryStore* Store();

 private:
  // What Start does but telling: once, at the first call that needs the history.
  void EnsureStarted(const BatteryState& battery);
  // The same for a read of the history, which comes with no reading of its own.
  void StartForReader();
  // Opens the database when it is not open: an existing one always, a new one only with a
  // battery. False when there is none to write to.
  bool EnsureOpen(const BatteryState& battery);
  // Writes the run's start if that has not happened yet.
  bool EnsureRunRow();
  void SampleWear(const BatteryState& battery);
  // Writes the battery's day as far as it waits.
  void FlushDay();
  // Runs a write of the run going on, once its row is there; false on failure is noted.
  template <typename Write>
  void WriteRun(HWND owner, const BatteryState& battery, Write write);
  // Notes a failed write; damage closes the database until the next run.
  void Failed();
  // Writes the ends of runs that could not be written when they ended (a lock held by another
  // program); false while one still cannot be.
  bool WritePendingEnds();
  // Tells the user about a failure, once per program run, when a window is there to show it.
  void Tell(HWND owner);

  std::string path_;
  Report report_;
  Started started_;
  int busyTimeoutMs_;
  bool hasStarted_ = false;
  bool ended_ = false;  // the program's end has been written
  HistoryStore store_;
  bool openFailed_ = false;
  bool failurePending_ = false;
  bool told_ = false;

  bool runActive_ = false;
  std::int64_t runId_ = 0;
  int runMode_ = 0;
  std::int64_t runStartedAt_ = 0;
  BatteryState runStartBattery_;
  bool sleepOpen_ = false;
  std::string wearDay_;             // the day of the last wear sample taken
  BatteryDescription wearBattery_;  // and the battery it was taken of
  BatteryDay day_;

  struct PendingEnd {
    std::int64_t runId;
    RunEnd how;
    std::int64_t at;
    BatteryState battery;
  };
  std::vector<PendingEnd> pendingEnds_;  // oldest first
  std::vector<int> cutOffModes_;
};
