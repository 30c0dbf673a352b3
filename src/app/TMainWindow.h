#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/TTimer.h"
#include "display/ActivityWindow.h"
#include "history/RunEnd.h"
#include "platform/battery/BatteryState.h"
#include "platform/window/TWindow.h"
#include "state/ProgramState.h"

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

  // The client area between the toolbar and the status bar, where the load activities draw.
  RECT ActivityArea() const;
  ActivityWindow ActivityTarget() const;

 protected:
  void WMMenuSelect(TMessage& msg);
  void WMToolBarHint(TMessage& msg);
  void WMChartShown(TMessage& msg);
  void WMTimer(TMessage& msg);
  // The battery's state changed: the status bar, the battery dialog and the runs that start
  // and stop with the mains follow it. Or the machine goes to sleep or has woken: a run's
  // stopwatch leaves the sleep out.
  void WMPowerBroadcast(TMessage& msg);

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
  // Low: a note; critical or worse: a run ends with a last record, as cut off.
  void FollowWarning(const BatteryState& state);
  void CutOffRun(const BatteryState& state);
  // The run ended by itself: a question about stopping it, quitting or switching the mode has
  // lost its reason.
  void CloseRunQuestions();
  void GoingToSleep();
  void WokeUp();
  // A sleep that was not announced shows in the stopwatch's time left out: the history keeps it.
  void NoteUnannouncedSleep();
  // The battery dialog's menu item is there only while the machine has a battery; the menu
  // of the resources does not have it.
  void ShowBatteryItem(bool show);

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
  // Mains or battery at the last reading; empty while no battery has been seen.
  std::optional<bool> LastOnMains;
  TBatteryDialog* BatteryDialog = nullptr;
  bool BatteryItemShown = false;
  // The run going on was started by the unplugged mains, not by hand.
  bool StartedByUnplug = false;
  // The battery's warning at the last reading (none on mains).
  BatteryWarning LastWarning = BatteryWarning::None;
  // The file error of a minute record is shown.
  bool TellingOfRecord = false;
};
