#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/battery/BatteryState.h"

// A charge limit asked for: on (between the two numbers) or off, on the battery that the
// reading's limit names.
struct ChargeLimitRequest {
  ChargeLimit Battery;  // who can set it, and on which battery
  bool On = false;
  int StartPercent = 0;
  int EndPercent = 100;
};

// What came of it: done or not, a German sentence for the user (why not, or what the battery
// holds now where that differs from the request), and the numbers the battery holds now where
// they were read back.
struct ChargeLimitOutcome {
  bool Done = false;
  std::string Message;
  std::optional<int> StartPercent;
  std::optional<int> EndPercent;
};

using ChargeLimitDone = std::function<void(const ChargeLimitOutcome&)>;
// Sets a limit and calls back once, later, from the event loop.
using ChargeLimitWriter = std::function<void(const ChargeLimitRequest&, ChargeLimitDone)>;
