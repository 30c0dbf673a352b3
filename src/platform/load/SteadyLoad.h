#pragma once

#include <memory>

#include "platform/load/LoadWorkers.h"

// The steady load the program asked for: its duty, and the worker threads that carry it. No
// thread runs under the manual clock, where the duty is only kept.
class SteadyLoad {
 public:
  explicit SteadyLoad(bool manualClock) : manualClock_(manualClock) {}

  void Set(double duty);
  double Get() const { return duty_; }

 private:
  bool manualClock_;
  double duty_ = 0;
  std::unique_ptr<LoadWorkers> workers_;
};
