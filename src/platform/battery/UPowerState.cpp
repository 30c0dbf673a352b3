/*
 * Turns UPower's property maps into one BatteryState. The daemon's OnBattery decides the mains.
 * The display device, when it is a present battery, gives status, percent, energies, power and
 * warning. The battery maps, in path order, give the design energy summed over the batteries that
 * power the machine. The first of those batteries also gives identity, charge limit, voltage and
 * cycles.
 */
#include "platform/battery/UPowerState.h"

#include <cmath>
#include <string>
#include <utility>

namespace {

// UPower's device kinds and states.
constexpr unsigned kKindBattery = 2;
// The states count on from 1: discharging 2, empty 3, full 4, pending charge 5 and pending
// discharge 6.
enum : unsigned { kCharging = 1, kDischarging, kEmpty, kFull, kPendingCharge, kPendingDischarge };

// UPower says 0 for a figure it does not know.
std::optional<double> Known(const QVariantMap& map, const char* key) {
  const QVariant value = map.value(QString::fromLatin1(key));
  // A missing key, a value that does not convert, and a value of 0 or below all give no figure.
  if (!value.isValid() || value.toDouble() <= 0) return std::nullopt;
  return value.toDouble();
}

// Pending discharge counts as Discharging and pending charge as NotCharging. An empty battery is
// Discharging only off the mains; example: state 3 with OnBattery false gives NotCharging.
BatteryStatus StatusOf(unsigned state, bool onBattery) {
  switch (state) {
    case kCharging:
      return BatteryStatus::Charging;
    case kDischarging:
    case kPendingDischarge:
      return BatteryStatus::Discharging;
    case kFull:
      return BatteryStatus::Full;
    case kPendingCharge:
      return BatteryStatus::NotCharging;
    case kEmpty:
      return onBattery ? BatteryStatus::Discharging : BatteryStatus::NotCharging;
    default:
      return BatteryStatus::Unknown;
  }
}

// UPower's warning levels: 3 low, 4 critical, 5 action (none, unknown and a UPS's own below).
BatteryWarning WarningOf(unsigned level) {
  switch (level) {
    case 3:
      return BatteryWarning::Low;
    case 4:
      return BatteryWarning::Critical;
    case 5:
      return BatteryWarning::Action;
    default:
      return BatteryWarning::None;
  }
}

// UPower's technologies, in the kernel's words.
std::string TechnologyOf(unsigned technology) {
  switch (technology) {
    case 1:
      return "Li-ion";
    case 2:
      return "Li-poly";
    case 3:
      return "LiFe";
    case 4:
      return "Pb-acid";
    case 5:
      return "NiCd";
    case 6:
      return "NiMH";
    default:
      // Any other number, 0 included, gives empty text, matching how the kernel path clears its
      // own Unknown.
      return "";
  }
}

BatteryDescription IdentityOf(const QVariantMap& battery) {
  BatteryDescription identity;
  // A missing property converts to an empty string.
  identity.Vendor = battery.value(QStringLiteral("Vendor")).toString().toStdString();
  identity.Model = battery.value(QStringLiteral("Model")).toString().toStdString();
  identity.Serial = battery.value(QStringLiteral("Serial")).toString().toStdString();
  identity.Technology = TechnologyOf(battery.value(QStringLiteral("Technology")).toUInt());
  identity.VoltageMinDesignV = Known(battery, "VoltageMinDesign");
  return identity;
}

// UPower's own limit where it offers one (1.90.5 and later); else the battery's name in the
// kernel's folder, where the kernel's files may offer it.
ChargeLimit LimitOf(const QString& path, const QVariantMap& battery) {
  ChargeLimit limit;
  // Without threshold support, Control is not set here and only the kernel name is given, so the
  // caller may look in the kernel folder.
  if (!battery.value(QStringLiteral("ChargeThresholdSupported")).toBool()) {
    limit.Battery = battery.value(QStringLiteral("NativePath")).toString().toStdString();
    return limit;
  }
  limit.Control = ChargeLimitControl::UPower;
  // Under UPower's control, the battery is named by its object path rather than its kernel name.
  limit.Battery = path.toStdString();
  limit.Enabled = battery.value(QStringLiteral("ChargeThresholdEnabled")).toBool();
  for (auto [key, percent] : {std::pair{"ChargeStartThreshold", &limit.StartPercent},
                              std::pair{"ChargeEndThreshold", &limit.EndPercent}}) {
    const QVariant value = battery.value(QString::fromLatin1(key));
    // A missing threshold or one above 100 leaves that percent unset here.
    if (value.isValid() && value.toUInt() <= 100) *percent = static_cast<int>(value.toUInt());
  }
  return limit;
}

}  // namespace

BatteryState UPowerState(const QVariantMap& daemon, const QVariantMap& display,
                         const std::map<QString, QVariantMap>& batteries, std::int64_t now) {
  BatteryState state;
  state.ReadAt = now;
  const bool onBattery = daemon.value(QStringLiteral("OnBattery")).toBool();
  // OnMains is set even when no battery is shown.
  state.OnMains = !onBattery;
  // Only a present display device of the battery kind sets Present; otherwise the state holds just
  // the time and the mains.
  if (display.value(QStringLiteral("Type")).toUInt() == kKindBattery &&
      display.value(QStringLiteral("IsPresent")).toBool()) {
    state.Present = true;
    state.Status = StatusOf(display.value(QStringLiteral("State")).toUInt(), onBattery);
    // Percentage is taken as given, 0 included, whereas Known drops energies of 0.
    state.Percent = display.value(QStringLiteral("Percentage")).toDouble();
    state.EnergyWh = Known(display, "Energy");
    state.EnergyFullWh = Known(display, "EnergyFull");
    state.PowerW = std::abs(display.value(QStringLiteral("EnergyRate")).toDouble());
    state.Warning = WarningOf(display.value(QStringLiteral("WarningLevel")).toUInt());
    // The wear figures live on the batteries themselves: design energies summed, the first
    // battery's cycles and voltage.
    double design = 0;
    // With no batteries, designKnown starts false. One qualifying battery without a design energy
    // empties the whole sum.
    bool designKnown = !batteries.empty();
    bool first = true;
    for (const auto& [path, battery] : batteries) {
      // Other kinds, and batteries with PowerSupply false, take no part in the sum or the
      // first-battery figures.
      if (battery.value(QStringLiteral("Type")).toUInt() != kKindBattery ||
          !battery.value(QStringLiteral("PowerSupply")).toBool()) {
        continue;
      }
      std::optional<double> d = Known(battery, "EnergyFullDesign");
      if (d)
        design += *d;
      else
        designKnown = false;
      if (first) {
        state.Identity = IdentityOf(battery);
        state.Limit = LimitOf(path, battery);
        state.VoltageV = Known(battery, "Voltage");
        const QVariant cycles = battery.value(QStringLiteral("ChargeCycles"));
        // A missing or negative cycle count leaves CycleCount unset.
        if (cycles.isValid() && cycles.toInt() >= 0) state.CycleCount = cycles.toInt();
        first = false;
      }
    }
    // !first means at least one battery qualified. Example: design energies of 50 Wh and 24 Wh
    // give 74 Wh; if every entry was skipped, no design is reported.
    if (designKnown && !first) state.EnergyDesignWh = design;
  }
  return state;
}
