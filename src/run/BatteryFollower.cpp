#include "run/BatteryFollower.h"

#include "estimate/RemainingTime.h"

#include "run/RunEngine.h"
#include "run/RunNotices.h"
#include "run/RunView.h"

BatteryFollower::BatteryFollower(RunEngine& engine, RunView& view, const RunOptions& options)
    : engine_(engine), view_(view), options_(options) {}

void BatteryFollower::Follow(const BatteryState& battery) {
  FollowWarning(battery);
  FollowSupply(battery);
}

void BatteryFollower::FollowWarning(const BatteryState& battery) {
  const BatteryWarning warning =
      battery.Present && !battery.OnMains ? battery.Warning : BatteryWarning::None;
  const BatteryWarning before = lastWarning_;
  lastWarning_ = warning;
  if (warning <= before) return;
  if (warning >= BatteryWarning::Critical && engine_.Running()) {
    engine_.CutOff(battery);
  } else {
    NoticeBatteryLow(warning >= BatteryWarning::Critical, battery, engine_.Remaining().Shown());
  }
}

void BatteryFollower::FollowSupply(const BatteryState& battery) {
  // Only a change of the supply counts, never the state found at start: a program started on
  // battery does not start a run by itself. A change counts once it has held for a few seconds,
  // so that a plug that flaps makes no runs.
  const std::optional<bool> now =
      battery.Present ? std::optional<bool>(battery.OnMains) : std::nullopt;
  if (!lastOnMains_ || !now) {
    lastOnMains_ = now;
    view_.HoldSupply(false);
    mainsChanging_ = false;
    return;
  }
  if (*now == *lastOnMains_) {
    if (mainsChanging_) view_.HoldSupply(false);
    mainsChanging_ = false;
    return;
  }
  if (!mainsChanging_) {
    mainsChanging_ = true;
    view_.HoldSupply(true);
  }
}

void BatteryFollower::SupplyHeld(const BatteryState& battery) {
  view_.HoldSupply(false);
  if (!mainsChanging_) return;
  mainsChanging_ = false;
  if (!battery.Present || !lastOnMains_ || battery.OnMains == *lastOnMains_) return;
  // The new state is kept first, because starting or stopping may wait in a message box while
  // further readings arrive.
  lastOnMains_ = battery.OnMains;
  if (!battery.OnMains && options_.MeasureCapacityOnUnplug && !engine_.Running() &&
      battery.Percent && *battery.Percent >= kFullForMeasurement) {
    view_.StartCapacityMeasurement(battery);
  } else if (!battery.OnMains && options_.StartOnBattery && !engine_.Running()) {
    view_.StartRunOnBattery(battery);
  } else if (battery.OnMains && options_.StopOnMains && engine_.Running()) {
    engine_.Stop(battery, RunEnd::MainsBack);
    engine_.CloseRunQuestions();
  }
}
