#include "run/TTimer.h"

#include <algorithm>

#include "platform/kernel/TimeApi.h"

void TTimer::Start() {
  if (Running) return;
  StartTime = static_cast<std::int32_t>(CurrentTime());
  AsleepAtStart = AsleepMilliseconds();
  AnnouncedSleep = 0;
  InSleep = false;
  LastReading = StartTime;
  SleptAtLastReading = 0;
  Running = 1;
}

void TTimer::Stop() {
  if (!Running) return;
  StopTime = AwakeNow();
  Running = 0;
}

void TTimer::GetElapsed(std::int16_t& hours, std::int16_t& minutes, std::int16_t& seconds) {
  if (Running) StopTime = AwakeNow();
  // Wraps like the 32-bit arithmetic it stands for, without overflowing.
  std::int32_t d = static_cast<std::int32_t>(static_cast<std::uint32_t>(StopTime) -
                                             static_cast<std::uint32_t>(StartTime));
  hours = static_cast<std::int16_t>(d / 3600);
  std::int32_t r = d % 3600;
  minutes = static_cast<std::int16_t>(r / 60);
  seconds = static_cast<std::int16_t>(r % 60);
}

void TTimer::BeginSleep() {
  if (!Running || InSleep) return;
  InSleep = true;
  SleepStartTime = CurrentTime();
  SleepStartAsleep = AsleepMilliseconds();
}

void TTimer::EndSleep() {
  if (!InSleep) return;
  InSleep = false;
  if (!Running) return;
  // The kernel's part of the span is left out anyway; the rest of it is left out here.
  const std::int64_t span = (CurrentTime() - SleepStartTime) * 1000;
  const std::int64_t counted = AsleepMilliseconds() - SleepStartAsleep;
  AnnouncedSleep += std::max<std::int64_t>(0, span - counted);
}

std::int64_t TTimer::SleptMilliseconds() const {
  std::int64_t asleep = (InSleep ? SleepStartAsleep : AsleepMilliseconds()) - AsleepAtStart;
  // The kernel's count is read from two clocks one after the other; what is left of that below
  // a second is no sleep.
  if (asleep < 1000) asleep = 0;
  return asleep + AnnouncedSleep;
}

std::int32_t TTimer::AwakeNow() {
  const std::int64_t now = InSleep ? SleepStartTime : CurrentTime();
  const std::int64_t slept = SleptMilliseconds();
  auto awake = static_cast<std::int32_t>(now - slept / 1000);
  // A sleep is counted in milliseconds and the calendar in whole seconds, so across a sleep the
  // reading may come out a second short: it never goes back for that.
  if (slept != SleptAtLastReading && awake < LastReading) awake = LastReading;
  SleptAtLastReading = slept;
  LastReading = awake;
  return awake;
}
