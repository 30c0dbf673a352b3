#include "platform/core/RealClock.h"

#include <chrono>
#include <ctime>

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
