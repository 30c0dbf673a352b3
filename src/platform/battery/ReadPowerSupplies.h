#pragma once

#include <cstdint>
#include <string>

#include "platform/battery/BatteryState.h"

// Reads the kernel's power supply folder (normally /sys/class/power_supply) into one state:
// every system battery summed, and whether a mains or USB supply is online. `now` is the
// calendar second stamped on the reading. The battery's identity and charge limit are read only
// with `details` (the readings of the power every second need neither).
BatteryState ReadPowerSupplies(const std::string& folder, std::int64_t now, bool details = true);
