#pragma once

#include <cstdint>

// The one source of time for the program and the platform: the calendar clock in seconds, the
// local date, and a millisecond count that drives the timers. The real clock reads the system;
// the manual clock only moves when a test advances it.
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
  virtual bool IsManual() const = 0;
};
