/*
 * Gives each sound the later of now and the next free slot.
 */
#include "platform/sound/SoundQueue.h"

#include <algorithm>

std::int64_t SoundQueue::Schedule(std::int64_t nowMs) {
  const std::int64_t start = std::max(nowMs, nextFreeMs_);
  nextFreeMs_ = start + gapMs_;
  return start;
}
