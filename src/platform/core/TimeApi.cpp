/*
 * Free functions that forward each time query, unchanged, to the clock held by the current
 * platform, whichever kind it is.
 */
#include "platform/core/TimeApi.h"

#include "platform/core/PlatformCore.h"

std::int64_t CurrentTime() {
  return Platform::Current().GetClock().Seconds();
}

Clock::Date CurrentDate() {
  return Platform::Current().GetClock().Today();
}

std::int64_t AsleepMilliseconds() {
  return Platform::Current().GetClock().AsleepMilliseconds();
}
