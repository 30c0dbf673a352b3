#pragma once

#include <cstdint>

#include "platform/core/Clock.h"

// The calendar clock of the platform's clock service (real or manual).
std::int64_t CurrentTime();
// Today's local date from the same clock.
Clock::Date CurrentDate();
