#pragma once

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "platform/battery/BatteryState.h"

// Reads the kernel's power supply folder once an interval on a thread of its own, for as long as
// it exists, and hands every reading to `deliver` on that thread. The files are small, but a
// slow firmware can keep a read waiting; the GUI thread never waits for it. Between readings
// the thread sleeps on a condition until the interval is up or it is told to stop: it wakes
// once a reading, and a stop ends its wait at once.
class PowerSampler {
 public:
  static constexpr std::chrono::milliseconds kInterval{1000};

  PowerSampler(std::string folder, std::function<void(const BatteryState&)> deliver,
               std::chrono::milliseconds interval = kInterval);
  ~PowerSampler();
  PowerSampler(const PowerSampler&) = delete;
  PowerSampler& operator=(const PowerSampler&) = delete;

  // Ends the thread (the destructor does too); a reading under way is finished first.
  void Stop();
  // How often the thread's wait has ended, by the interval or by the stop.
  int Wakeups() const { return wakeups_.load(); }

 private:
  void Sample();
  // Waits out the interval; false once the sampler is told to stop.
  bool WaitInterval();

  std::string folder_;
  std::function<void(const BatteryState&)> deliver_;
  std::chrono::milliseconds interval_;
  // On the monotonic clock through pthread_cond_timedwait: a sped-up test clock (libfaketime)
  // translates that call, but not the clock wait std::condition_variable makes, which would
  // then never end.
  pthread_mutex_t mutex_ = PTHREAD_MUTEX_INITIALIZER;
  pthread_cond_t wake_;
  bool stopping_ = false;
  std::atomic<int> wakeups_{0};
  std::thread thread_;
};
