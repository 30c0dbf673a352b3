#pragma once

#include <functional>

#include "platform/battery/BatteryState.h"

// Where the monitor's readings come from: the machine (UPower, the kernel's power supply
// folder) or a test's stand-in. A source is made with the functions it reports to: each new
// reading, and that it cannot read (any more), once each time it stops; a source that can read
// again says so by its next reading. The monitor owns it.
class BatterySource {
 public:
  using Report = std::function<void(const BatteryState&)>;
  using Unavailable = std::function<void()>;

  virtual ~BatterySource() = default;
  // A charge limit was set: a figure of it kept from an earlier reading is stale.
  virtual void LimitChanged() {}
};
