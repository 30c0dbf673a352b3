/*
 * Records a run's start and stop times in seconds, and GetElapsed splits the difference between
 * them into hours, minutes and seconds.
 */
#include "app/TTimer.h"

#include "platform/core/TimeApi.h"

void TTimer::Start() {
  if (running_) return;
  startTime_ = static_cast<std::int32_t>(CurrentTime());
  running_ = 1;
}

void TTimer::Stop() {
  if (!running_) return;
  stopTime_ = static_cast<std::int32_t>(CurrentTime());
  running_ = 0;
}

void TTimer::GetElapsed(std::int16_t& hours, std::int16_t& minutes, std::int16_t& seconds) {
  // While the stopwatch runs, the stop time is moved to now, so the elapsed time runs up to this
  // call; once stopped, it stays at the stop.
  if (running_) stopTime_ = static_cast<std::int32_t>(CurrentTime());
  // Wraps like the 32-bit arithmetic it stands for, without overflowing.
  std::int32_t d = static_cast<std::int32_t>(static_cast<std::uint32_t>(stopTime_) -
                                             static_cast<std::uint32_t>(startTime_));
  // Example: a difference of 3725 gives 1 hour with 125 left, which is 2 minutes and 5 seconds.
  hours = static_cast<std::int16_t>(d / 3600);
  std::int32_t r = d % 3600;
  minutes = static_cast<std::int16_t>(r / 60);
  seconds = static_cast<std::int16_t>(r % 60);
}
