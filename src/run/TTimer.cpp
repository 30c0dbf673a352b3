#include "run/TTimer.h"

#include <algorithm>

#include "platform/kernel/TimeApi.h"

void TTimer::Start() {
  if (running_) return;
  startTime_ = static_cast<std::int32_t>(CurrentTime());
  asleepAtStart_ = AsleepMilliseconds();
  announcedSleep_ = 0;
  sleeping_ = false;
  lastReading_ = startTime_;
  sleptAtLastReading_ = 0;
  running_ = 1;
}

void TTimer::Stop() {
  if (!running_) return;
  stopTime_ = AwakeNow();
  running_ = 0;
}

void TTimer::GetElapsed(std::int16_t& hours, std::int16_t& minutes, std::int16_t& seconds) {
  if (running_) stopTime_ = AwakeNow();
  // Wraps like the 32-bit arithmetic it stands for, without overflowing.
  std::int32_t d = static_cast<std::int32_t>(static_cast<std::uint32_t>(stopTime_) -
                                             static_cast<std::uint32_t>(startTime_));
  hours = static_cast<std::int16_t>(d / 3600);
  std::int32_t r = d % 3600;
  minutes = static_cast<std::int16_t>(r / 60);
  seconds = static_cast<std::int16_t>(r % 60);
}

void TTimer::BeginSleep() {
  if (!running_ || sleeping_) return;
  sleeping_ = true;
  sleepStartTime_ = CurrentTime();
  sleepStartAsleep_ = AsleepMilliseconds();
}

void TTimer::EndSleep() {
  if (!sleeping_) return;
  sleeping_ = false;
  if (!running_) return;
  // The kernel's part of the span is left out anyway; the rest of it is left out here.
  const std::int64_t span = (CurrentTime() - sleepStartTime_) * 1000;
  const std::int64_t counted = AsleepMilliseconds() - sleepStartAsleep_;
  announcedSleep_ += std::max<std::int64_t>(0, span - counted);
}

std::int64_t TTimer::SleptMilliseconds() const {
  std::int64_t asleep = (sleeping_ ? sleepStartAsleep_ : AsleepMilliseconds()) - asleepAtStart_;
  // The kernel's count is read from two clocks one after the other; what is left of that below
  // a second is no sleep.
  if (asleep < 1000) asleep = 0;
  return asleep + announcedSleep_;
}

std::int32_t TTimer::AwakeNow() {
  const std::int64_t now = sleeping_ ? sleepStartTime_ : CurrentTime();
  const std::int64_t slept = SleptMilliseconds();
  auto awake = static_cast<std::int32_t>(now - slept / 1000);
  // A sleep is counted in milliseconds and the calendar in whole seconds, so across a sleep the
  // reading may come out a second short: it never goes back for that.
  if (slept != sleptAtLastReading_ && awake < lastReading_) awake = lastReading_;
  sleptAtLastReading_ = slept;
  lastReading_ = awake;
  return awake;
}
