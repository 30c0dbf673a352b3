#pragma once

#include "platform/core/Clock.h"

// A clock for tests: it stands still until Advance moves it. The date follows the seconds in
// the local time zone, so advancing across midnight changes Today().
class ManualClock final : public Clock {
 public:
  explicit ManualClock(std::int64_t startSeconds) : seconds_(startSeconds) {}

  std::int64_t Seconds() const override { return seconds_; }
  Date Today() const override;
  std::int64_t Milliseconds() const override { return milliseconds_; }
  std::int64_t AsleepMilliseconds() const override { return asleep_; }
  bool IsManual() const override { return true; }

  void AdvanceMilliseconds(std::int64_t ms);
  void AdvanceSeconds(std::int64_t s) { AdvanceMilliseconds(s * 1000); }
  // Sets the calendar clock without moving the timers, as when the user sets the clock back.
  void SetSeconds(std::int64_t s) { seconds_ = s; }
  // The machine sleeps this long: the calendar clock and the time asleep move on, the timers
  // stand still, as they do while a real machine is suspended.
  void SleepSeconds(std::int64_t s) {
    seconds_ += s;
    asleep_ += s * 1000;
  }

 private:
  std::int64_t seconds_;
  std::int64_t milliseconds_ = 0;
  std::int64_t subSecond_ = 0;
  std::int64_t asleep_ = 0;
};
