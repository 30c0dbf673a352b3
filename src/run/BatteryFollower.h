#pragma once

#include <optional>

#include "platform/battery/BatteryState.h"
#include "run/RunOptions.h"

class RunEngine;
class RunView;

// Follows the battery for the run: handed each reading, it starts a run when the mains is
// unplugged and stops it when the mains comes back (each where the options say so, once the
// change has held for kMainsHoldMs), notes a low battery, and cuts a run off at a critical one.
class BatteryFollower {
 public:
  static constexpr unsigned kMainsHoldMs = 3000;
  // The charge (percent) from which an unplugging starts a measurement of the capacity.
  static constexpr double kFullForMeasurement = 95;

  BatteryFollower(RunEngine& engine, RunView& view, const RunOptions& options);

  void Follow(const BatteryState& battery);
  // A change of the supply has held: the run that follows the mains starts or stops.
  void SupplyHeld(const BatteryState& battery);
  // A battery has been seen since the start (its supply is known).
  bool BatterySeen() const { return lastOnMains_.has_value(); }

 private:
  // Low: a note; critical or worse: a run ends with a last record, as cut off.
  void FollowWarning(const BatteryState& battery);
  void FollowSupply(const BatteryState& battery);

  RunEngine& engine_;
  RunView& view_;
  const RunOptions& options_;
  // Mains or battery as last settled; empty while no battery has been seen.
  std::optional<bool> lastOnMains_;
  // A change of the supply is waiting to hold.
  bool mainsChanging_ = false;
  // The battery's warning at the last reading (none on mains).
  BatteryWarning lastWarning_ = BatteryWarning::None;
};
