/*
 * All three read the current kernel's clock, so a manual clock answers them alike.
 */
#include "platform/kernel/TimeApi.h"

#include "platform/kernel/Kernel.h"

std::int64_t CurrentTime() {
  return Kernel::Current().GetClock().Seconds();
}

Clock::Date CurrentDate() {
  return Kernel::Current().GetClock().Today();
}

std::int64_t AsleepMilliseconds() {
  return Kernel::Current().GetClock().AsleepMilliseconds();
}
