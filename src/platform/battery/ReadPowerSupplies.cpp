/*
 * Turns the kernel's power supply folder into one BatteryState. ReadPowerSupplies lists the
 * folder's entries in sorted order and skips supplies scoped to a device. It reads each present
 * battery through ReadBattery into a Battery record, and notes whether any supply that is neither
 * a battery nor a UPS reports itself online. The records are then merged: Sum adds up energies and
 * power, Combined merges the statuses, and voltage, cycles, identity and charge limit come from
 * the first battery in sorted order. Every attribute comes through SupplyAttribute or
 * SupplyNumber, so a missing or unreadable file only leaves the matching figure empty.
 */
#include "platform/battery/ReadPowerSupplies.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/battery/ReadChargeLimit.h"
#include "platform/battery/SupplyAttribute.h"

namespace fs = std::filesystem;

namespace {

// A number in the kernel's micro units (µWh, µAh, µW, µA, µV), scaled to whole units.
std::optional<double> Micro(const fs::path& supply, const char* name) {
  std::optional<long long> value = SupplyNumber(supply, name);
  if (!value) return std::nullopt;
  // Example: an energy_now of 45230000 µWh gives 45.23 Wh. A missing or non-numeric file gives no
  // value.
  return static_cast<double>(*value) / 1e6;
}

// Either factor missing makes the product missing, so a charge without any voltage never turns
// into an energy.
std::optional<double> Times(std::optional<double> a, std::optional<double> b) {
  if (!a || !b) return std::nullopt;
  return *a * *b;
}

// Only the magnitude is kept, so a negative power_now or current_now still gives a positive power.
std::optional<double> Abs(std::optional<double> value) {
  if (!value) return std::nullopt;
  return std::fabs(*value);
}

// Any other text, or no status file, gives Unknown.
BatteryStatus StatusOf(const std::optional<std::string>& text) {
  if (!text) return BatteryStatus::Unknown;
  if (*text == "Charging") return BatteryStatus::Charging;
  if (*text == "Discharging") return BatteryStatus::Discharging;
  if (*text == "Full") return BatteryStatus::Full;
  if (*text == "Not charging") return BatteryStatus::NotCharging;
  return BatteryStatus::Unknown;
}

// Comparing an empty optional with a string is false, so an absent capacity_level, or any level
// but Critical and Low, gives no warning.
BatteryWarning WarningOf(const std::optional<std::string>& level) {
  if (level == "Critical") return BatteryWarning::Critical;
  if (level == "Low") return BatteryWarning::Low;
  return BatteryWarning::None;
}

// One battery's figures before the batteries are merged: energies in Wh, power in W and voltage in
// V, each empty when the supply does not tell it.
struct Battery {
  BatteryStatus status = BatteryStatus::Unknown;
  BatteryWarning warning = BatteryWarning::None;
  std::optional<double> percent, energy, full, design, power, voltage;
  std::optional<int> cycles;
  BatteryDescription identity;
};

// A missing text attribute becomes an empty string, and a technology of Unknown is cleared so that
// it reads the same as none.
BatteryDescription IdentityOf(const fs::path& supply) {
  BatteryDescription identity;
  identity.Vendor = SupplyAttribute(supply, "manufacturer").value_or("");
  identity.Model = SupplyAttribute(supply, "model_name").value_or("");
  identity.Serial = SupplyAttribute(supply, "serial_number").value_or("");
  identity.Technology = SupplyAttribute(supply, "technology").value_or("");
  if (identity.Technology == "Unknown") identity.Technology.clear();
  identity.VoltageMinDesignV = Micro(supply, "voltage_min_design");
  return identity;
}

// A battery that reports energy_now or energy_full is read in energy units directly. Any other
// battery has its charge figures turned into energies through a voltage.
Battery ReadBattery(const fs::path& supply, bool details) {
  Battery b;
  b.status = StatusOf(SupplyAttribute(supply, "status"));
  b.warning = WarningOf(SupplyAttribute(supply, "capacity_level"));
  if (std::optional<long long> capacity = SupplyNumber(supply, "capacity")) {
    b.percent = static_cast<double>(*capacity);
  }
  if (std::optional<long long> cycles = SupplyNumber(supply, "cycle_count")) {
    b.cycles = static_cast<int>(*cycles);
  }
  if (details) b.identity = IdentityOf(supply);
  b.voltage = Micro(supply, "voltage_now");
  // Either energy file is enough to choose this path. The remaining energy figures then stay empty
  // if their files are missing, and no charge file is read.
  if (Micro(supply, "energy_now") || Micro(supply, "energy_full")) {
    b.energy = Micro(supply, "energy_now");
    b.full = Micro(supply, "energy_full");
    b.design = Micro(supply, "energy_full_design");
    b.power = Abs(Micro(supply, "power_now"));
    return b;
  }
  // Charge in µAh: the energy needs a voltage, the nominal one where the battery tells it.
  std::optional<double> nominal = Micro(supply, "voltage_min_design");
  // The fallback order is the minimum design voltage, then the maximum design voltage, then the
  // present voltage.
  if (!nominal) nominal = Micro(supply, "voltage_max_design");
  if (!nominal) nominal = b.voltage;
  // Example: a charge_now of 3000000 µAh (3 Ah) at a nominal 11.4 V gives 34.2 Wh.
  b.energy = Times(Micro(supply, "charge_now"), nominal);
  b.full = Times(Micro(supply, "charge_full"), nominal);
  b.design = Times(Micro(supply, "charge_full_design"), nominal);
  // Power prefers the present voltage to the nominal one. Example: 1.5 A at 12.0 V gives 18 W.
  b.power = Times(Abs(Micro(supply, "current_now")), b.voltage ? b.voltage : nominal);
  return b;
}

// Sums a figure over all batteries; one battery without it leaves the sum empty.
template <typename Field>
std::optional<double> Sum(const std::vector<Battery>& batteries, Field field) {
  double sum = 0;
  for (const Battery& b : batteries) {
    // b.*field reads the member the pointer names, so one function serves energy, full, design and
    // power. An empty list would give 0, but the only caller passes at least one battery.
    if (!(b.*field)) return std::nullopt;
    sum += *(b.*field);
  }
  return sum;
}

// Status precedence: any Charging wins, then any Discharging, Full only when every battery is
// full, then any NotCharging. Example: Full and Not charging give NotCharging; Full and Unknown
// give Unknown.
BatteryStatus Combined(const std::vector<Battery>& batteries) {
  auto any = [&](BatteryStatus s) {
    return std::any_of(batteries.begin(), batteries.end(),
                       [s](const Battery& b) { return b.status == s; });
  };
  if (any(BatteryStatus::Charging)) return BatteryStatus::Charging;
  if (any(BatteryStatus::Discharging)) return BatteryStatus::Discharging;
  if (std::all_of(batteries.begin(), batteries.end(),
                  [](const Battery& b) { return b.status == BatteryStatus::Full; })) {
    return BatteryStatus::Full;
  }
  if (any(BatteryStatus::NotCharging)) return BatteryStatus::NotCharging;
  return BatteryStatus::Unknown;
}

}  // namespace

BatteryState ReadPowerSupplies(const std::string& folder, std::int64_t now, bool details) {
  // The error-code form of directory_iterator yields no entries instead of throwing when the
  // folder cannot be opened, so the machine then reads as having no battery.
  std::error_code error;
  std::vector<fs::path> supplies;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    supplies.push_back(entry.path());
  }
  // Sorting keeps the same battery first from one reading to the next (BAT0 before BAT1), and that
  // battery supplies the voltage, cycles, identity and limit.
  std::sort(supplies.begin(), supplies.end());

  std::vector<Battery> batteries;
  std::string firstName;
  bool mainsKnown = false;
  bool mainsOnline = false;
  for (const fs::path& supply : supplies) {
    // Mice, pens and headsets report batteries of their own; they do not power the machine.
    if (SupplyAttribute(supply, "scope") == "Device") continue;
    const std::optional<std::string> type = SupplyAttribute(supply, "type");
    if (!type) continue;
    if (*type == "Battery") {
      // Only an explicit present of 0 skips a battery; a missing present file counts as present.
      if (SupplyAttribute(supply, "present") == "0") continue;
      // The first battery's folder name is what the charge limit is later read for.
      if (batteries.empty()) firstName = supply.filename().string();
      batteries.push_back(ReadBattery(supply, details));
    } else if (*type != "UPS") {
      // Mains, USB of every kind, wireless chargers: any that is online feeds the machine.
      if (std::optional<std::string> online = SupplyAttribute(supply, "online")) {
        mainsKnown = true;
        if (*online != "0") mainsOnline = true;
      }
    }
  }

  BatteryState state;
  state.ReadAt = now;
  // With no battery, only ReadAt is set here.
  if (batteries.empty()) return state;
  state.Present = true;
  state.Status = Combined(batteries);
  // Without an adapter to ask, the batteries' own status tells where the power comes from.
  state.OnMains = mainsKnown ? mainsOnline : state.Status != BatteryStatus::Discharging;
  state.EnergyWh = Sum(batteries, &Battery::energy);
  state.EnergyFullWh = Sum(batteries, &Battery::full);
  state.EnergyDesignWh = Sum(batteries, &Battery::design);
  state.PowerW = Sum(batteries, &Battery::power);
  // Example: 20 Wh of 50 Wh gives 40 %. The min caps a battery that reports more energy than its
  // full figure. Without energy sums, a single battery's own capacity is the fallback; with
  // several batteries, Percent stays unset.
  if (state.EnergyWh && state.EnergyFullWh && *state.EnergyFullWh > 0) {
    state.Percent = std::min(100.0, *state.EnergyWh / *state.EnergyFullWh * 100.0);
  } else if (batteries.size() == 1) {
    state.Percent = batteries.front().percent;
  }
  state.VoltageV = batteries.front().voltage;
  state.CycleCount = batteries.front().cycles;
  state.Identity = batteries.front().identity;
  // The limit is read from the same folder, by the first battery's name.
  if (details) state.Limit = ReadChargeLimit(folder, firstName);
  // Warnings are raised only off the mains; on the mains none is set here.
  if (!state.OnMains) {
    // The battery's own word, or the share of the full energy left: 10 % low, 5 % critical.
    for (const Battery& b : batteries) state.Warning = std::max(state.Warning, b.warning);
    if (state.EnergyWh && state.EnergyFullWh && *state.EnergyFullWh > 0) {
      const double share = *state.EnergyWh / *state.EnergyFullWh;
      // Example: 2.4 Wh of 50 Wh is a share of 0.048, so Critical; 4 Wh is 0.08, so Low. std::max
      // never lowers a warning that a battery gave itself.
      if (share <= 0.05) {
        state.Warning = std::max(state.Warning, BatteryWarning::Critical);
      } else if (share <= 0.10) {
        state.Warning = std::max(state.Warning, BatteryWarning::Low);
      }
    }
  }
  return state;
}
