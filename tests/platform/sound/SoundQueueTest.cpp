#include <gtest/gtest.h>

#include <vector>

#include "platform/sound/SoundQueue.h"

namespace {

TEST(SoundQueueTest, ABurstIsSpacedOutAndALaterSoundStartsAtOnce) {
  SoundQueue queue(300);
  std::vector<long> starts;
  for (int i = 0; i < 4; ++i) starts.push_back(queue.Schedule(1000));
  EXPECT_EQ(starts, (std::vector<long>{1000, 1300, 1600, 1900}));
  // Asked for while the burst still plays: after its last gap.
  EXPECT_EQ(queue.Schedule(1500), 2200);
  // Asked for once everything has played.
  EXPECT_EQ(queue.Schedule(60000), 60000);
}

}  // namespace
