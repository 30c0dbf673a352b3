#pragma once

#include <functional>

#include "platform/battery/BatteryState.h"

// Where the monitor's readings come from: the machine (UPower, the kernel's power supply
// folder) or a test's stand-in. A source is made with the functions it reports to: each new
// reading, and once, that it cannot read at all. The monitor owns it.
class BatterySource {
 public:
  using Report = std::function<void(const BatteryState&)>;
  using Unavailable = std::function<void()>;

  virtual ~BatterySource() = default;
};
