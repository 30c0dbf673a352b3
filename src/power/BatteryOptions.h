#pragma once

#include <cstdint>

// The runs that start and stop themselves, section "Battery" of zellwart.ini; both off unless
// the user turns them on in the battery dialog.

// Start a run in the current mode when the mains is unplugged.
extern std::int16_t StartOnBattery;
// Stop the run, without a question, when the mains comes back.
extern std::int16_t StopOnMains;

// Reads both keys (missing means off); once at start-up.
void ReadBatteryOptions();
// Writes both keys as "%d", leaving the rest of the file alone.
void WriteBatteryOptions();
