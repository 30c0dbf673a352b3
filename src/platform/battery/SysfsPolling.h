#pragma once

#include "platform/battery/BatteryState.h"

// Whether the kernel source has to read the power supplies once a minute besides their change
// events: only while a battery runs the machine (its figures change then; on the mains or
// without a battery they wait for an event), or always when no events can be had at all.
bool SysfsPollWanted(const BatteryState& state, bool eventsArrive);
