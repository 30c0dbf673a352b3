#pragma once

#include <cstdint>

// The runs that start and stop themselves, section "Battery" of zellwart.ini; both off unless
// the user turns them on in the battery dialog.

// Start a run in the current mode when the mains is unplugged.
extern std::int16_t StartOnBattery;
// Stop the run, without a question, when the mains comes back.
extern std::int16_t StopOnMains;

// An automatically started run that ends before this many minutes leaves no log entry (0 keeps
// every run); key "MinimumMinutes", 5 when missing.
extern std::int16_t MinimumMinutes;
inline constexpr std::int16_t kMaximumMinimumMinutes = 60;

// Reads the keys (missing switches mean off); once at start-up.
void ReadBatteryOptions();
// Writes the keys as "%d", leaving the rest of the file alone.
void WriteBatteryOptions();
