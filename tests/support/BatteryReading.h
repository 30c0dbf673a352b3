#pragma once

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
  BatteryReading& Power(double w) { return Set(state_.PowerW, w); }
  BatteryReading& Volts(double v) { return Set(state_.VoltageV, v); }
  BatteryReading& Cycles(int cycles) { return Set(state_.CycleCount, cycles); }

  operator BatteryState() const { return state_; }

 private:
  template <typename Field, typename Value>
  BatteryReading& Set(Field& field, Value value) {
    field = value;
    return *this;
  }

  BatteryState state_;
};
