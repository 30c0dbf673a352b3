#pragma once

#include <functional>

#include <string>

#include "estimate/RemainingTime.h"
#include "platform/battery/BatteryState.h"
#include "platform/kernel/WinTypes.h"

class HistoryStore;
class TBatteryDialog;
class TStatusBar;

// What the main window shows of the battery: the remaining time worked out from the readings
// (and the earlier runs), the text at the right end of the status bar with the steady load's
// note, the menu item of the battery dialog while there is a battery, and the dialog while it
// is open. Between readings the remaining time counts down on the window's estimate timer.
class BatteryPanel {
 public:
  static constexpr UINT kEstimateEveryMs = 60 * 1000;

  BatteryPanel(HWND window, TStatusBar& statusBar, UINT estimateTimer);

  const RemainingTime& Remaining() const { return remaining_; }
  // A reading, or the estimate timer's tick: the remaining time takes it in, and it shows.
  void Read(const BatteryState& battery, const std::string& loadNote);
  // The machine woke from sleep: the remaining time is worked out anew.
  void Woke(const BatteryState& battery, const std::string& loadNote);
  // The status bar's text alone.
  void ShowState(const BatteryState& battery, const std::string& loadNote);
  // The earlier runs of the history teach the remaining time their rates.
  // The earlier runs of the history teach the remaining time their rates, read from the store
  // it hands when they are first needed.
  void LearnFrom(std::function<HistoryStore*()> store);
  // The battery dialog while it is open, else null.
  void SetDialog(TBatteryDialog* dialog) { dialog_ = dialog; }

 private:
  void Show(const BatteryState& battery, const std::string& loadNote);
  // The menu items of the battery dialog and the battery's day are there only while the machine
  // has a battery; the menu of the resources does not have them.
  void ShowMenuItem(bool show);

  HWND window_;
  TStatusBar& statusBar_;
  UINT estimateTimer_;
  RemainingTime remaining_;
  TBatteryDialog* dialog_ = nullptr;
  bool timerSet_ = false;
  bool itemShown_ = false;
};
