#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What the machine tells about its battery, in plain figures. A figure the machine does not
// report is empty, never 0.
enum class BatteryStatus : std::int8_t { Unknown, Charging, Discharging, Full, NotCharging };
// How near the battery is to its end while it powers the machine: low (a warning), critical
// (about to end), action (the system is about to sleep or switch off for it).
enum class BatteryWarning : std::int8_t { None, Low, Critical, Action };

// What the battery tells of itself: who made it, which one it is and what it is built of. A
// text it does not tell is empty. A new serial is a new battery.
struct BatteryDescription {
  std::string Vendor;
  std::string Model;
  std::string Serial;
  std::string Technology;  // as the kernel names it: "Li-ion", "Li-poly", ...
  std::optional<double> VoltageMinDesignV;
  bool operator==(const BatteryDescription&) const = default;
};

// Who can move the charge limit: nobody, UPower (on and off, with its own numbers), or the
// kernel's files (written by the program's helper as root).
enum class ChargeLimitControl : std::int8_t { None, UPower, Kernel };

// Where charging on mains stops (end) and starts again (start), where the machine can keep the
// battery below full. A number the machine does not tell is empty.
struct ChargeLimit {
  ChargeLimitControl Control = ChargeLimitControl::None;
  bool Enabled = false;  // a limit below 100 % is in force
  std::optional<int> StartPercent;
  std::optional<int> EndPercent;
  // Which battery it is set on: the kernel's folder name ("BAT0"), or UPower's object path.
  std::string Battery;
  bool operator==(const ChargeLimit&) const = default;
};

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
  BatteryDescription Identity;  // the first battery's
  ChargeLimit Limit;            // the first battery's
  std::int64_t ReadAt = 0;      // calendar seconds of the reading
};
