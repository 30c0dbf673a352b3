#pragma once

#include <cstdint>

#include "platform/core/Clock.h"

// The calendar clock of the platform's clock service (real or manual).
std::int64_t CurrentTime();
// Today's local date from the same clock.
Clock::Date CurrentDate();
// The machine's time asleep in milliseconds, from the same clock (see Clock).
std::int64_t AsleepMilliseconds();
