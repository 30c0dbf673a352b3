#pragma once

#include <optional>

#include "platform/battery/BatteryState.h"

// The latest reading of the battery source. Without a battery (or without any source that
// answers) Present is false and everything else is empty.
BatteryState GetBatteryState();

// Tests and tools: while set, GetBatteryState returns this state instead of the machine's.
void SetBatteryOverride(std::optional<BatteryState> state);
