#pragma once

#include <cstdint>
#include <memory>

#include "platform/kernel/MessageTarget.h"
#include "platform/kernel/WinTypes.h"

class LogindSleepSource;

// The sleep side of the platform context: passes the system's announcements of sleep and wake
// to the window that wants them, each once. A sleep announced without a wake (a lost signal, a
// sleep that was called off unsaid) ends by itself: once the machine has plainly been awake
// for kAwakeUnannouncedMs since (its count of time asleep has not grown), the window hears of
// a wake, and logind's delay lock is taken again as after any wake.
class SleepWatch final : public MessageTarget {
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

  static constexpr std::int64_t kAwakeUnannouncedMs = 2 * 60 * 1000;

  // The check of a sleep without a wake comes as this target's timer.
  void Dispatch(TMessage& msg) override;
  bool NeedsPaint() const override { return false; }
  void DropPaint() override {}

 private:
  void WatchForMissingWake();
  void StopWatching();

  HWND window_ = 0;
  bool sleeping_ = false;
  std::unique_ptr<LogindSleepSource> logind_;
  // While a sleep is announced: this target's handle for its timer, and the clocks when the
  // machine was last known to be awake.
  HWND handle_ = 0;
  std::int64_t awakeSinceMs_ = 0;
  std::int64_t asleepMs_ = 0;
};
