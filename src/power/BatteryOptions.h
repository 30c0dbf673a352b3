#pragma once

#include <cstdint>

// The switches of section "Battery" of zellwart.ini; all off unless the user turns them on in
// the battery dialog.

// Start a run in the current mode when the mains is unplugged.
extern std::int16_t StartOnBattery;
// Stop the run, without a question, when the mains comes back.
extern std::int16_t StopOnMains;

// Keep an icon in the desktop's tray; closing the main window then hides it there.
extern std::int16_t StayInTray;

// A countdown started on battery with the automatic time takes the remaining time to empty as
// its expected time, where there is one, instead of the log's average.
extern std::int16_t CountdownFromEstimate;

// An automatically started run that ends before this many minutes leaves no log entry (0 keeps
// every run); key "MinimumMinutes", 5 when missing.
extern std::int16_t MinimumMinutes;
inline constexpr std::int16_t kMaximumMinimumMinutes = 60;

// The load of a discharge run on battery: 0 the pictures, 1 a steady load that holds the
// battery's power at LoadWatts.
extern std::int16_t SteadyLoad;
extern std::int16_t LoadWatts;
inline constexpr std::int16_t kLowestLoadWatts = 3;
inline constexpr std::int16_t kHighestLoadWatts = 60;
inline constexpr std::int16_t kDefaultLoadWatts = 10;

// The charge limit the user chose in "Ladegrenze…": on or off, and where charging starts and
// ends (keys "ChargeLimit", "ChargeStart", "ChargeEnd"), and whether the program sets it again
// at its start and after a wake, for firmware that forgets it ("ReapplyChargeLimit"). Written
// only once the user has chosen one; until then the machine's limit is left alone.
extern std::int16_t ChargeLimitChosen;
extern std::int16_t ChargeLimitOn;
extern std::int16_t ChargeStart;
extern std::int16_t ChargeEnd;
extern std::int16_t ReapplyChargeLimit;
inline constexpr std::int16_t kDefaultChargeStart = 75;
inline constexpr std::int16_t kDefaultChargeEnd = 80;

// Asked for in "Kapazität messen…" and never stored: the next unplug of a battery at 95 % or
// more starts a discharge run with the steady load, which measures the battery's capacity.
extern bool MeasureCapacityOnUnplug;

// Reads the keys (missing means off, and 10 W); once at start-up. A target outside 3 to 60 W
// is taken to its nearest end.
void ReadBatteryOptions();
// Writes the keys as "%d", leaving the rest of the file alone; false when the file could not
// be written.
bool WriteBatteryOptions();
