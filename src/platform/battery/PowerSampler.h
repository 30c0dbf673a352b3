#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "platform/battery/BatteryState.h"

// Reads the kernel's power supply folder once a second on a thread of its own, for as long as
// it exists, and hands every reading to `deliver` on that thread. The files are small, but a
// slow firmware can keep a read waiting; the GUI thread never waits for it.
class PowerSampler {
 public:
  PowerSampler(std::string folder, std::function<void(const BatteryState&)> deliver);
  ~PowerSampler();
  PowerSampler(const PowerSampler&) = delete;
  PowerSampler& operator=(const PowerSampler&) = delete;

  static constexpr int kIntervalMs = 1000;
  // The end is noticed within this long; the waits are relative sleeps of it.
  static constexpr int kSliceMs = 50;

 private:
  void Sample();

  std::string folder_;
  std::function<void(const BatteryState&)> deliver_;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};
