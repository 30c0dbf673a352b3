#pragma once

#include <cstdint>
#include <optional>

// What the machine tells about its battery, in plain figures. A figure the machine does not
// report is empty, never 0.
enum class BatteryStatus : std::int8_t { Unknown, Charging, Discharging, Full, NotCharging };
// How near the battery is to its end while it powers the machine: low (a warning), critical
// (about to end), action (the system is about to sleep or switch off for it).
enum class BatteryWarning : std::int8_t { None, Low, Critical, Action };

struct BatteryState {
  bool Present = false;  // at least one system battery
  bool OnMains = false;
  BatteryStatus Status = BatteryStatus::Unknown;
  std::optional<double> Percent;         // 0 to 100
  std::optional<double> EnergyWh;        // energy left
  std::optional<double> EnergyFullWh;    // energy when full, as the battery is now
  std::optional<double> EnergyDesignWh;  // energy when full, as built
  std::optional<double> PowerW;          // power drawn or taken in, always 0 or more
  std::optional<double> VoltageV;
  std::optional<int> CycleCount;
  BatteryWarning Warning = BatteryWarning::None;
  std::int64_t ReadAt = 0;  // calendar seconds of the reading
};
