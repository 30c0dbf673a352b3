#pragma once

#include <cstdint>
#include <limits>

// Spaces the sounds of a burst: a sound asked for while the one before it is still in its gap
// starts when that gap ends, so that ten beeps in a row are heard as ten.
class SoundQueue {
 public:
  explicit SoundQueue(std::int64_t gapMs) : gapMs_(gapMs) {}

  // A sound asked for at nowMs (of any steady clock): the time at which it is to start.
  std::int64_t Schedule(std::int64_t nowMs);

 private:
  std::int64_t gapMs_;
  std::int64_t nextFreeMs_ = std::numeric_limits<std::int64_t>::min();
};
