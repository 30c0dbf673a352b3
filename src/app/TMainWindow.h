#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/TTimer.h"
#include "display/ActivityWindow.h"
#include "estimate/RemainingTime.h"
#include "history/RunEnd.h"
#include "metrics/MetricsRefresh.h"
#include "platform/battery/BatteryState.h"
#include "platform/window/TWindow.h"
#include "power/ChargeLimitKeeper.h"
#include "state/ProgramState.h"

class LoadMeter;
class SteadyLoadRun;
class TBatteryDialog;
class TClockWindow;
class TStatusBar;
class TToolBar;

// The program's main window: a fixed-size window with the menu "COMMANDS", the toolbar across
// the top of its client area, the status bar along the bottom, and between them the activity
// area where a discharge run draws. It receives every command and dispatches it.
class TMainWindow : public TWindow {
 public:
  TMainWindow(TWindow* parent, const char* title);
  ~TMainWindow() override;

  BOOL CanClose() override;
  void GetWindowClass(WNDCLASS& wndClass) override;
  void SetupWindow() override;
  // Shows the hint of a command or pull-down menu in the status bar (show != 0), or the
  // section text again (show == 0).
  virtual void ShowMenuHint(int commandId, int show);

  const ResponseTable& Responses() const override { return Table(); }
  static const ResponseTable& Table();

  TToolBar* GetToolBar() const { return ToolBar; }
  TStatusBar* GetStatusBar() const { return StatusBar; }
  TClockWindow* GetClockWindow() const { return ClockWindow; }
  const TTimer& GetStopwatch() const { return Stopwatch; }
  std::int16_t GetActivityIndex() const { return ActivityIndex; }
  // The steady load of the running discharge run; null for the pictures alone.
  const SteadyLoadRun* GetSteadyLoad() const { return SteadyLoadNow.get(); }
  const RemainingTime& GetRemainingTime() const { return Remaining; }
  // The machine woke from sleep: the remaining time is worked out anew.
  void BatteryWoke();

  // The client area between the toolbar and the status bar, where the load activities draw.
  RECT ActivityArea() const;
  ActivityWindow ActivityTarget() const;

 protected:
  void WMMenuSelect(TMessage& msg);
  void WMToolBarHint(TMessage& msg);
  void WMChartShown(TMessage& msg);
  // The window has first been painted on the screen: the history starts.
  void WMFirstPainted(TMessage& msg);
  void WMTimer(TMessage& msg);
  // The battery's state changed: the status bar, the battery dialog and the runs that start
  // and stop with the mains follow it. Or the machine goes to sleep or has woken: a run's
  // stopwatch leaves the sleep out.
  void WMPowerBroadcast(TMessage& msg);

  // Closing the window hides it while the tray icon is there; the program goes on.
  void WMClose(TMessage& msg);
  // A later start for the same folder asks this copy to come forward.
  void WMShowRequest(TMessage& msg);
  void CMShowMainWindow();

  // The run engine.
  void CMCountdownMode();
  void CMDischargeMode();
  void CMStart();
  void CMStop();
  void CMHideMainWindow();
  void CMChart();
  void CMHelpContents();
  // The log list of the current mode, run modally.
  void CMList();
  // The statistics of the current mode, run modally.
  void CMStatistics();
  // Saves the runs of both modes as a CSV file the user chooses.
  void CMExport();
  void CMReport();
  // The battery's whole day, in a window of its own.
  void CMBatteryDay();
  // The settings dialog and the about dialog, run modally.
  void CMSettings();
  void CMAbout();
  // The battery dialog, run modally.
  void CMBattery();
  // Ends the run; the history keeps how (the user or a failure, or the mains coming back).
  void StopRun(RunEnd end = RunEnd::Stopped);

  // The load activity of ActivityIndex, run on every tick of a discharge run.
  virtual void RunActivity();

  // Every command handler shows its hint while it works and the ready text afterwards.
  void BeginCommand(int commandId);
  void EndCommand();
  // The string-table hint of a command or pull-down menu (empty when there is none).
  static std::string HintOf(int commandId);

 private:
  void SwitchMode(RunMode mode);
  void CountdownTick();
  void DischargeTick();
  void WriteMinuteRecord(std::int16_t hours, std::int16_t minutes);
  // An automatic run that ended too short to count: its entry goes out of the log again.
  bool EndsTooShort();
  void TakeOutRunningEntry();
  void FollowBattery();
  // The battery's state and remaining time at the right end of the status bar, with the steady
  // load's note.
  void ShowBatteryState(const BatteryState& state);
  // Once a tick of a run: the power readings into the run's meter and the steady load.
  void MeasureRun();
  // The run's load and its figures, for the history.
  void RecordRunLoad();
  void StartRunLoad();
  void EndRunLoad();
  // A change of the supply has held for kMainsHoldMs: the run that follows the mains starts or
  // stops.
  void MainsSettled();
  // The battery's state and remaining time in the status bar and the battery dialog.
  void ShowBattery(const BatteryState& state);
  // The earlier runs of the history teach the remaining time their rates.
  void LearnFromHistory();
  std::optional<int> ShownMinutesToEmpty() const;
  // Low: a note; critical or worse: a run ends with a last record, as cut off.
  void FollowWarning(const BatteryState& state);
  void CutOffRun(const BatteryState& state);
  // The run ended by itself: a question about stopping it, quitting or switching the mode has
  // lost its reason.
  void CloseRunQuestions();
  void GoingToSleep();
  void WokeUp();
  void StartCapacityMeasurement();
  // A sleep that was not announced shows in the stopwatch's time left out: the history keeps it.
  void NoteUnannouncedSleep();
  // The battery dialog's menu item is there only while the machine has a battery; the menu
  // of the resources does not have it.
  void ShowBatteryItem(bool show);
  // Hides the main window; the clock window's system menu then offers to show it.
  void HideMainWindow();
  // Shows the main window, restored, raised and active.
  void ShowMainWindow();
  // Shows the tray icon with the battery's and the run's state while the option is on and the
  // desktop has a tray; takes it away otherwise.
  void UpdateTray();

  HMENU MenuHandle = 0;
  TToolBar* ToolBar;
  TStatusBar* StatusBar;
  std::string ReadyText;
  std::int16_t ActivityIndex = 0;
  std::int16_t ActivityRestart = 0;
  TClockWindow* ClockWindow = nullptr;
  TTimer Stopwatch;
  std::uint16_t TimerId = 0;
  std::int16_t LastMinute = 0;
  // The stopwatch's time left out that the history knows of, in milliseconds.
  std::int64_t SleepSeen = 0;
  // The desktop has been told that this countdown is in its last minutes.
  bool LastMinutesNoticed = false;
  // Mains or battery as last settled; empty while no battery has been seen.
  std::optional<bool> LastOnMains;
  // A change of the supply is waiting to hold (timer kMainsTimer).
  bool MainsChanging = false;
  static constexpr UINT kMainsTimer = 2;
  static constexpr UINT kMainsHoldMs = 3000;
  TBatteryDialog* BatteryDialog = nullptr;
  RemainingTime Remaining;
  ChargeLimitKeeper ChargeKeeper;
  bool EstimateTimerSet = false;
  bool BatteryItemShown = false;
  // Counts the runs started, so that what belongs to one run can tell it from the next.
  std::uint32_t RunNumber = 0;
  // The run whose minute record's file error is shown, 0 for none.
  std::uint32_t TellingOfRecord = 0;
  // The run going on was started by the unplugged mains, not by hand.
  bool StartedByUnplug = false;
  // The battery's warning at the last reading (none on mains).
  BatteryWarning LastWarning = BatteryWarning::None;
  // The metrics file of the settings, refreshed by a timer of its own.
  MetricsRefresh Metrics{""};
  // What the battery's power readings say of the running run, on a machine with a battery.
  std::unique_ptr<LoadMeter> RunMeter;
  std::unique_ptr<SteadyLoadRun> SteadyLoadNow;
};
