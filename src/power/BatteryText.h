#pragma once

#include <string>

#include "platform/battery/BatteryState.h"

// The battery's state in German words and figures, as the status bar and the battery dialog
// show it. A figure the battery does not report is left out.

// Short, for the right end of the status bar: "87 % · 9,4 W", on mains "Netz · 87 %", with a
// low battery "schwach · 8 % · 9,4 W".
std::string BatteryStatusText(const BatteryState& state);
// One line for the dialog: where the power comes from, the status and the figures.
std::string BatteryStateLine(const BatteryState& state);
// The battery's wear: the energy when full against the design energy, and the cycles.
std::string BatteryWearLine(const BatteryState& state);
