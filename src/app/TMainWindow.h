#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/BatteryPanel.h"
#include "display/ActivityWindow.h"
#include "estimate/RemainingTime.h"
#include "metrics/MetricsRefresh.h"
#include "platform/battery/BatteryState.h"
#include "platform/window/TWindow.h"
#include "power/ChargeLimitKeeper.h"
#include "run/BatteryFollower.h"
#include "run/RunEngine.h"
#include "run/RunView.h"
#include "state/ProgramState.h"

class RunHistory;
class TClockWindow;
class TStatusBar;
class TToolBar;

// The program's main window: a fixed-size window with the menu "COMMANDS", the toolbar across
// the top of its client area, the status bar along the bottom, and between them the activity
// area where a discharge run draws. It receives every command and message and routes them: a
// run to the run engine, each reading of the battery (read once per message) to the battery
// follower, the engine, the history and the status bar; it draws what they show.
class TMainWindow : public TWindow, private RunView {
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
  const TTimer& GetStopwatch() const { return Engine->Stopwatch(); }
  std::int16_t GetActivityIndex() const { return ActivityIndex; }
  const RemainingTime& GetRemainingTime() const { return Battery->Remaining(); }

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

  // The load activity of ActivityIndex, run on every tick of a discharge run.
  virtual void RunActivity();

  // Every command handler shows its hint while it works and the ready text afterwards.
  void BeginCommand(int commandId);
  void EndCommand();
  // The string-table hint of a command or pull-down menu (empty when there is none).
  static std::string HintOf(int commandId);

 private:
  bool Running() const { return Engine && Engine->Running(); }
  // What a message being handled hands on: the battery as it is now, and the run options as
  // the settings hold them; both are kept for the message's handling, the reading returned.
  BatteryState ReadInputs();
  void SwitchMode(RunMode mode);
  // What the run shows through this window.
  bool StartTicks() override;
  void StopTicks() override;
  void OpenClock(int hours, int minutes) override;
  void ShowClock(int hours, int minutes) override;
  void ShowRunning(bool running) override;
  void DrawActivity() override;
  void NextActivity() override;
  void ShowRunState() override;
  void ShowReading(const BatteryState& battery) override;
  void RunEnded() override;
  void StartRunOnBattery(const BatteryState& battery) override;
  void StartCapacityMeasurement(const BatteryState& battery) override;
  void HoldSupply(bool hold) override;
  // A reading of the battery: the remaining time, the status bar, the history, the follower.
  void FollowBattery(const BatteryState& battery);
  // The earlier runs of the history teach the remaining time their rates.
  void LearnFromHistory();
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
  std::uint16_t TimerId = 0;
  // The run's tick, the remaining time's countdown, the wait for a change of the supply to
  // hold, and the metrics file's refresh.
  static constexpr UINT kTickTimer = 0;
  static constexpr UINT kTickEveryMs = 1000;
  static constexpr UINT kEstimateTimer = 1;
  static constexpr UINT kMainsTimer = 2;
  static constexpr UINT kMetricsTimer = 3;
  // The metrics file of the settings, refreshed by a timer of its own.
  MetricsRefresh Metrics{"", nullptr};
  // The reading of the battery of the message being handled (or of the last one).
  BatteryState Reading;
  RunOptions Options;
  ChargeLimitKeeper ChargeKeeper;
  RunHistory* History = nullptr;
  std::unique_ptr<BatteryPanel> Battery;
  std::unique_ptr<RunEngine> Engine;
  std::unique_ptr<BatteryFollower> Follower;
};
