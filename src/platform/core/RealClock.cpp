#include "platform/core/RealClock.h"

#include <chrono>
#include <ctime>

#include <time.h>

std::int64_t RealClock::Seconds() const {
  return static_cast<std::int64_t>(std::time(nullptr));
}

Clock::Date RealClock::Today() const {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::int64_t RealClock::Milliseconds() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

namespace {

std::int64_t ClockMilliseconds(clockid_t id) {
  timespec now{};
  if (clock_gettime(id, &now) != 0) return 0;
  return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

}  // namespace

std::int64_t RealClock::AsleepMilliseconds() const {
  // The boot-time clock goes on while the machine is suspended, the monotonic one stops: their
  // difference is the time spent asleep since the machine started.
  return ClockMilliseconds(CLOCK_BOOTTIME) - ClockMilliseconds(CLOCK_MONOTONIC);
}
