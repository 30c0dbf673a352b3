#include "platform/battery/PowerSampler.h"

#include <cerrno>
#include <ctime>

#include "platform/battery/ReadPowerSupplies.h"

PowerSampler::PowerSampler(std::string folder, std::function<void(const BatteryState&)> deliver,
                           std::chrono::milliseconds interval)
    : folder_(std::move(folder)), deliver_(std::move(deliver)), interval_(interval) {
  pthread_condattr_t attributes;
  pthread_condattr_init(&attributes);
  pthread_condattr_setclock(&attributes, CLOCK_MONOTONIC);
  pthread_cond_init(&wake_, &attributes);
  pthread_condattr_destroy(&attributes);
  thread_ = std::thread([this] { Sample(); });
}

PowerSampler::~PowerSampler() {
  Stop();
  pthread_cond_destroy(&wake_);
  pthread_mutex_destroy(&mutex_);
}

void PowerSampler::Stop() {
  pthread_mutex_lock(&mutex_);
  stopping_ = true;
  pthread_cond_signal(&wake_);
  pthread_mutex_unlock(&mutex_);
  if (thread_.joinable()) thread_.join();
}

void PowerSampler::Sample() {
  do {
    deliver_(ReadPowerSupplies(folder_, static_cast<std::int64_t>(std::time(nullptr)), false));
  } while (WaitInterval());
}

bool PowerSampler::WaitInterval() {
  timespec until{};
  clock_gettime(CLOCK_MONOTONIC, &until);
  const long long nanoseconds =
      until.tv_nsec + std::chrono::duration_cast<std::chrono::nanoseconds>(interval_).count();
  until.tv_sec += static_cast<time_t>(nanoseconds / 1'000'000'000);
  until.tv_nsec = static_cast<long>(nanoseconds % 1'000'000'000);
  pthread_mutex_lock(&mutex_);
  // A wake-up that is neither the time nor the stop goes back to waiting.
  while (!stopping_ && pthread_cond_timedwait(&wake_, &mutex_, &until) != ETIMEDOUT) {
  }
  const bool goOn = !stopping_;
  pthread_mutex_unlock(&mutex_);
  wakeups_.fetch_add(1);
  return goOn;
}
