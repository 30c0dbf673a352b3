#pragma once

#include "platform/battery/BatteryState.h"

// What the run engine and the battery follower ask of whoever shows the run: the main window
// in the program, a recording stand-in in a test. The engine decides; the view only shows and
// keeps the run's second tick going.
class RunView {
 public:
  virtual ~RunView() = default;

  // The run's tick, once a second until StopTicks; false when no timer is free.
  virtual bool StartTicks() = 0;
  virtual void StopTicks() = 0;
  // A run starts with its clock at this time: the clock window opens.
  virtual void OpenClock(int hours, int minutes) = 0;
  // The clock window shows a new minute.
  virtual void ShowClock(int hours, int minutes) = 0;
  // Running or not as the menu and the toolbar offer it; a stop also closes the clock window
  // and clears the activity area.
  virtual void ShowRunning(bool running) = 0;
  // A discharge run's picture, every tick, and the next picture at a new minute.
  virtual void DrawActivity() = 0;
  virtual void NextActivity() = 0;
  // Something the tray's tooltip tells of the run changed (its start, a minute, its end).
  virtual void ShowRunState() = 0;
  // A reading during the run, for the status bar (the steady load's note beside it).
  virtual void ShowReading(const BatteryState& battery) = 0;
  // The run has ended and its log is settled: the views of the log and the remaining time may
  // take it in.
  virtual void RunEnded() = 0;

  // The unplugged mains asks for a run, as the command Start would (the follower's way in).
  virtual void StartRunOnBattery(const BatteryState& battery) = 0;
  // The unplugged mains, on a full battery, starts the capacity measurement the user asked for:
  // a discharge run at the steady load.
  virtual void StartCapacityMeasurement(const BatteryState& battery) = 0;
  // A change of the supply waits (true) until it has held, or waits no more (false); the view
  // hands the follower the reading of that moment (BatteryFollower::SupplyHeld).
  virtual void HoldSupply(bool hold) = 0;
};
