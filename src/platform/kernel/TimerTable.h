#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/kernel/WinTypes.h"

// The window timers. A timer is due when the clock has reached its next tick; taking a due
// timer moves its next tick one interval past now, so ticks that were missed merge into one.
class TimerTable {
 public:
  struct Due {
    HWND Window;
    UINT Id;
  };

  void Set(HWND window, UINT id, UINT intervalMs, std::int64_t nowMs);
  bool Kill(HWND window, UINT id);
  void RemoveWindow(HWND window);
  std::optional<Due> TakeDue(std::int64_t nowMs);
  // The earliest next tick, if any timer exists.
  std::optional<std::int64_t> NextTick() const;
  bool Empty() const { return timers_.empty(); }

 private:
  struct Timer {
    HWND Window;
    UINT Id;
    std::int64_t IntervalMs;
    std::int64_t NextMs;
  };
  std::vector<Timer> timers_;
};
