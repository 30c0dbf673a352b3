#pragma once

#include <memory>

#include "platform/core/WinTypes.h"

class LogindSleepSource;

// The sleep side of the platform context: passes the system's announcements of sleep and wake
// to the window that wants them, each once.
class SleepWatch {
 public:
  SleepWatch();
  ~SleepWatch();
  SleepWatch(const SleepWatch&) = delete;
  SleepWatch& operator=(const SleepWatch&) = delete;

  // Listens to logind on the system bus from now on.
  void StartSystemSource();
  void SetNotifyWindow(HWND window) { window_ = window; }
  // The machine is about to sleep (true) or has woken (false); a repeat of the same changes
  // nothing.
  void Announce(bool sleeping);

 private:
  HWND window_ = 0;
  bool sleeping_ = false;
  std::unique_ptr<LogindSleepSource> logind_;
};
