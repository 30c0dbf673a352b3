/*
 * Keeps timers in a vector in the order they were set; lookups are linear, and TakeDue returns the
 * first due timer in that order.
 */
#include "platform/kernel/TimerTable.h"

#include <algorithm>

void TimerTable::Set(HWND window, UINT id, UINT intervalMs, std::int64_t nowMs) {
  // An interval of 0 is treated as 1 ms.
  std::int64_t interval = std::max<std::int64_t>(intervalMs, 1);
  for (Timer& t : timers_) {
    // Setting an existing timer again restarts it from now with the new interval.
    if (t.Window == window && t.Id == id) {
      t.IntervalMs = interval;
      t.NextMs = nowMs + interval;
      return;
    }
  }
  timers_.push_back({window, id, interval, nowMs + interval});
}

bool TimerTable::Kill(HWND window, UINT id) {
  return std::erase_if(timers_, [&](const Timer& t) { return t.Window == window && t.Id == id; }) >
         0;
}

void TimerTable::RemoveWindow(HWND window) {
  std::erase_if(timers_, [&](const Timer& t) { return t.Window == window; });
}

std::optional<TimerTable::Due> TimerTable::TakeDue(std::int64_t nowMs) {
  for (Timer& t : timers_) {
    if (t.NextMs <= nowMs) {
      // Interval 100, due at 1000, taken at 1350: the next tick is 1450, and the ticks at 1100 to
      // 1300 are never delivered.
      t.NextMs = nowMs + t.IntervalMs;
      return Due{t.Window, t.Id};
    }
  }
  return std::nullopt;
}

std::optional<std::int64_t> TimerTable::NextTick() const {
  if (timers_.empty()) return std::nullopt;
  std::int64_t next = timers_.front().NextMs;
  for (const Timer& t : timers_) next = std::min(next, t.NextMs);
  return next;
}
