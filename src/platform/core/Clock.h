#pragma once

#include <cstdint>

// The one source of time for the program and the platform: the calendar clock in seconds, the
// local date, a millisecond count that drives the timers, and the machine's time asleep. The
// real clock reads the system; the manual clock only moves when a test advances it.
class Clock {
 public:
  struct Date {
    int Year = 0;   // full year, e.g. 2026
    int Month = 0;  // 1 to 12
    int Day = 0;    // 1 to 31
  };

  virtual ~Clock() = default;
  virtual std::int64_t Seconds() const = 0;
  virtual Date Today() const = 0;
  virtual std::int64_t Milliseconds() const = 0;
  // How long the machine has been suspended, in milliseconds, by the kernel's own count: it
  // grows only while the machine sleeps, whatever the calendar clock does.
  virtual std::int64_t AsleepMilliseconds() const = 0;
  virtual bool IsManual() const = 0;
};
