#pragma once

#include "platform/battery/BatteryState.h"

// A reading with every figure that cannot be true taken out: a percentage outside 0 to 100, and
// an energy, power, voltage or cycle count that is not finite, below 0 or beyond what any laptop
// battery holds. Such a figure is unknown, never shown or stored as one.
BatteryState CheckedFigures(BatteryState state);
