#pragma once

#include <string>
#include <utility>

#include "platform/core/WinTypes.h"

// Keeps the metrics file of the settings up to date while the program runs: the main window
// calls Refresh at start and every RefreshMilliseconds. A file that cannot be written is told
// once per program run; the refreshes go on, so that the file comes back when it can.
class MetricsRefresh {
 public:
  static constexpr UINT kRefreshMilliseconds = 10 * 60 * 1000;
  static constexpr const char* kCaption = "Kennzahlen schreiben";

  explicit MetricsRefresh(std::string path) : path_(std::move(path)) {}

  bool Enabled() const { return !path_.empty(); }
  void Refresh(HWND owner);

 private:
  std::string path_;
  bool told_ = false;
};
