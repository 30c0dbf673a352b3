#include "platform/container/BlockPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

namespace {

TEST(BlockPoolTest, BlocksAreDistinctAlignedAndWritable) {
  BlockPool pool(24);
  std::vector<void*> blocks;
  std::set<std::uintptr_t> seen;
  // More than one chunk's worth, so that the pool has to grow.
  for (int i = 0; i < 10000; ++i) {
    void* block = pool.Take();
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u);
    std::memset(block, i & 0xFF, 24);
    EXPECT_TRUE(seen.insert(reinterpret_cast<std::uintptr_t>(block)).second);
    blocks.push_back(block);
  }
  // Every block still holds what was written into it: none overlaps another.
  for (int i = 0; i < 10000; ++i) {
    EXPECT_EQ(static_cast<unsigned char*>(blocks[i])[23], i & 0xFF);
  }
  for (void* block : blocks) pool.Give(block);
}

TEST(BlockPoolTest, GivenBlocksAreTakenAgainBeforeNewOnes) {
  BlockPool pool(8);
  void* a = pool.Take();
  void* b = pool.Take();
  pool.Give(a);
  pool.Give(b);
  EXPECT_EQ(pool.Take(), b);
  EXPECT_EQ(pool.Take(), a);
  pool.Give(nullptr);  // ignored, like deleting a null pointer
  void* c = pool.Take();
  EXPECT_NE(c, nullptr);
  EXPECT_NE(c, a);
  EXPECT_NE(c, b);
}

}  // namespace
