#pragma once

#include <string>
#include <utility>

#include "platform/battery/BatteryState.h"
#include "platform/kernel/WinTypes.h"

class RunHistory;

// Keeps the metrics file of the settings up to date while the program runs: the main window
// calls Refresh at start and every RefreshMilliseconds. A file that cannot be written is told
// once per program run; the refreshes go on, so that the file comes back when it can.
class MetricsRefresh {
 public:
  static constexpr UINT kRefreshMilliseconds = 10 * 60 * 1000;
  static constexpr const char* kCaption = "Kennzahlen schreiben";

  // history: the one to read the figures from, null for none.
  MetricsRefresh(std::string path, RunHistory* history)
      : path_(std::move(path)), history_(history) {}

  bool Enabled() const { return !path_.empty(); }
  // battery: the reading of the moment, for the battery's figures.
  void Refresh(HWND owner, const BatteryState& battery);

 private:
  std::string path_;
  RunHistory* history_;
  bool told_ = false;
};
