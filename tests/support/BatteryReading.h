#pragma once

#include <cstdint>
#include <optional>

#include "platform/battery/BatteryState.h"

// A battery reading for tests: a present battery, discharging on its own power, with the
// figures a test names; every other figure is unknown.
class BatteryReading {
 public:
  BatteryReading() {
    state_.Present = true;
    state_.Status = BatteryStatus::Discharging;
  }

  // On the mains the battery charges unless told otherwise.
  BatteryReading& OnMains(bool onMains = true) {
    state_.OnMains = onMains;
    state_.Status = onMains ? BatteryStatus::Charging : BatteryStatus::Discharging;
    return *this;
  }
  BatteryReading& Status(BatteryStatus status) { return Set(state_.Status, status); }
  BatteryReading& Percent(double percent) { return Set(state_.Percent, percent); }
  BatteryReading& Energy(double wh) { return Set(state_.EnergyWh, wh); }
  BatteryReading& Full(double wh) { return Set(state_.EnergyFullWh, wh); }
  BatteryReading& Design(double wh) { return Set(state_.EnergyDesignWh, wh); }
  BatteryReading& Power(std::optional<double> w) { return Set(state_.PowerW, w); }
  BatteryReading& Volts(double v) { return Set(state_.VoltageV, v); }
  BatteryReading& Cycles(int cycles) { return Set(state_.CycleCount, cycles); }
  BatteryReading& Warning(BatteryWarning warning) { return Set(state_.Warning, warning); }
  BatteryReading& ReadAt(std::int64_t seconds) { return Set(state_.ReadAt, seconds); }
  BatteryReading& Identity(BatteryDescription identity) { return Set(state_.Identity, identity); }

  operator BatteryState() const { return state_; }

 private:
  template <typename Field, typename Value>
  BatteryReading& Set(Field& field, Value value) {
    field = value;
    return *this;
  }

  BatteryState state_;
};

// The laptop of the program's tests: 87 %, 41.3 of 47.5 Wh (50 by design), 9.4 W drawn, 312
// cycles, on the mains or off it. A test changes the figures it needs.
inline BatteryReading LaptopBattery(bool onMains) {
  return BatteryReading()
      .OnMains(onMains)
      .Percent(87)
      .Energy(41.3)
      .Full(47.5)
      .Design(50)
      .Power(9.4)
      .Cycles(312);
}
