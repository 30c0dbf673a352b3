#include "platform/battery/PowerSampler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "support/TempFolder.h"

namespace {

// The readings the sampler hands over, and a wait for the n-th of them.
class Readings {
 public:
  void Add() {
    std::lock_guard lock(mutex_);
    ++count_;
    arrived_.notify_all();
  }
  void AwaitCount(int n) {
    std::unique_lock lock(mutex_);
    arrived_.wait(lock, [&] { return count_ >= n; });
  }
  int Count() {
    std::lock_guard lock(mutex_);
    return count_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable arrived_;
  int count_ = 0;
};

// The thread wakes for nothing but a reading or the stop: every end of its wait is followed by
// one reading, or ends the thread.
TEST(PowerSampler, WakesOnceAReadingAndOnceToStop) {
  TempFolder folder;
  Readings readings;
  PowerSampler sampler(
      folder.Path(), [&](const BatteryState&) { readings.Add(); }, std::chrono::milliseconds(0));
  readings.AwaitCount(5);
  sampler.Stop();
  EXPECT_EQ(sampler.Wakeups(), readings.Count());
}

// A stop wakes the thread at once instead of letting it wait out its interval (an hour here:
// a sampler that missed the stop would hold the test that long).
TEST(PowerSampler, AStopEndsTheWaitAtOnce) {
  TempFolder folder;
  Readings readings;
  PowerSampler sampler(
      folder.Path(), [&](const BatteryState&) { readings.Add(); }, std::chrono::hours(1));
  readings.AwaitCount(1);
  sampler.Stop();
  EXPECT_EQ(readings.Count(), 1);
  EXPECT_EQ(sampler.Wakeups(), 1);
}

}  // namespace
