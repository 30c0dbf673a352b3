#include "platform/load/LoadWorkers.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// Waits, without a timeout of its own, until the workers have done some work.
void AwaitWork(const LoadWorkers& workers, std::uint64_t periods) {
  while (workers.BusyPeriods() < periods) std::this_thread::yield();
}

TEST(LoadWorkers, WorkOnEveryThreadUntilTheDutyFallsToZero) {
  LoadWorkers workers(2);
  EXPECT_EQ(workers.Running(), 0u);
  workers.SetDuty(0.2);
  EXPECT_EQ(workers.Running(), 2u);
  AwaitWork(workers, 2);
  // A new duty reaches the running threads; none are added.
  workers.SetDuty(1.5);
  EXPECT_EQ(workers.Duty(), 1.0);
  EXPECT_EQ(workers.Running(), 2u);
  workers.SetDuty(0);
  EXPECT_EQ(workers.Running(), 0u);
  const std::uint64_t done = workers.BusyPeriods();
  // Started again after a stop, they work again.
  workers.SetDuty(0.1);
  AwaitWork(workers, done + 1);
}

TEST(LoadWorkers, EndWithTheirOwner) {
  // Every thread busy all the time must still notice the end and be joined.
  auto workers = std::make_unique<LoadWorkers>(3);
  workers->SetDuty(1);
  AwaitWork(*workers, 3);
  workers.reset();
  SUCCEED();
}

}  // namespace
