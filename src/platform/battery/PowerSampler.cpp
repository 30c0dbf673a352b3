/*
 * Runs Sample on its own thread from construction; the destructor sets the stop flag and joins the
 * thread.
 */
#include "platform/battery/PowerSampler.h"

#include <chrono>
#include <ctime>

#include "platform/battery/ReadPowerSupplies.h"

PowerSampler::PowerSampler(std::string folder, std::function<void(const BatteryState&)> deliver)
    : folder_(std::move(folder)), deliver_(std::move(deliver)), thread_([this] { Sample(); }) {}

PowerSampler::~PowerSampler() {
  stopping_.store(true);
  thread_.join();
}

void PowerSampler::Sample() {
  while (!stopping_.load()) {
    deliver_(ReadPowerSupplies(folder_, static_cast<std::int64_t>(std::time(nullptr)), false));
    // The wait is cut into slices, so a stop is seen within one slice rather than after a whole
    // interval.
    for (int slept = 0; slept < kIntervalMs && !stopping_.load(); slept += kSliceMs) {
      std::this_thread::sleep_for(std::chrono::milliseconds(kSliceMs));
    }
  }
}
