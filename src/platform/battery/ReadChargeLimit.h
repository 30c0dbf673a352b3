#pragma once

#include <string>

#include "platform/battery/BatteryState.h"

// The charge limit of one battery of the kernel's power supply folder, from its files
// charge_control_start_threshold and charge_control_end_threshold. A battery with an end file
// can be limited, even where the file cannot be read until it has been written once; one
// without cannot. An end of 100 % is no limit.
ChargeLimit ReadChargeLimit(const std::string& folder, const std::string& battery);
