#pragma once

#include <cstdint>
#include <string>

#include "load/LoadController.h"
#include "platform/battery/BatteryState.h"

// A discharge run's steady load while it lasts: the battery's power read every second or so,
// the worker threads set by the controller, the desktop asked not to blank, dim or suspend.
// The object's end ends all of it: the workers, the fast readings and the desktop's locks.
class SteadyLoadRun {
 public:
  explicit SteadyLoadRun(double targetW);
  ~SteadyLoadRun();
  SteadyLoadRun(const SteadyLoadRun&) = delete;
  SteadyLoadRun& operator=(const SteadyLoadRun&) = delete;

  // The battery's latest state, once a tick: a reading newer than the last one moves the load.
  // On mains there is nothing to hold; the load rests until the battery powers the machine.
  // Without a power reading for kPowerLostAfterS the load rests too, until one comes again.
  void Follow(const BatteryState& state);

  double TargetW() const { return controller_.TargetW(); }
  LoadController::Reach Reachable() const { return controller_.Reachable(); }
  // For the status bar: empty while the target is held, else why it is not.
  std::string Note() const;

  static constexpr std::int64_t kPowerLostAfterS = 10;

 private:
  bool PowerLost() const;

  LoadController controller_;
  std::int64_t lastReadAt_ = -1;
  // When a power reading (or the mains) last told the load what to do.
  std::int64_t lastPowerAt_;
};
