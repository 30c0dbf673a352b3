/*
 * A clock that moves only when advanced; its date is read in local time.
 */
#include "platform/kernel/ManualClock.h"

#include <ctime>

Clock::Date ManualClock::Today() const {
  std::time_t now = static_cast<std::time_t>(seconds_);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// 700 ms kept plus 500 gives one more second, with 200 kept.
void ManualClock::AdvanceMilliseconds(std::int64_t ms) {
  milliseconds_ += ms;
  subSecond_ += ms;
  seconds_ += subSecond_ / 1000;
  subSecond_ %= 1000;
}
