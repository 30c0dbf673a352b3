/*
 * Tests a stopwatch against a manual clock that starts at a fixed count of seconds. The fixture
 * builds a Platform with that clock, then each test starts or stops the timer, moves the clock
 * through Manual(), and compares the hours, minutes and seconds it reports.
 */
#include <gtest/gtest.h>

#include "platform/context/Platform.h"
#include "platform/kernel/ManualClock.h"
#include "run/TTimer.h"

namespace {

struct Elapsed {
  std::int16_t h = 0, m = 0, s = 0;
  bool operator==(const Elapsed&) const = default;
};

// GetElapsed fills three out-parameters, so this packs them into one value that EXPECT_EQ can
// compare and print as a whole.
Elapsed Read(TTimer& timer) {
  Elapsed e;
  timer.GetElapsed(e.h, e.m, e.s);
  return e;
}

class TTimerTest : public ::testing::Test {
 protected:
  // Members are built in the order they are declared, so the platform and its clock exist before
  // the timer is.
  Platform platform{{.manualClock = true, .startSeconds = 800'000'000, .scriptedUser = true}};
  TTimer timer;
};

TEST_F(TTimerTest, ReportsTheTimeSinceTheStartWhileRunning) {
  EXPECT_EQ(timer.IsRunning(), 0);
  timer.Start();
  EXPECT_EQ(timer.IsRunning(), 1);
  platform.Manual().AdvanceSeconds(3725);
  // 3725 s is 3600 + 120 + 5, which is 1 h 2 min 5 s.
  EXPECT_EQ(Read(timer), (Elapsed{1, 2, 5}));
}

TEST_F(TTimerTest, AStoppedWatchKeepsTheLengthOfTheLastRun) {
  timer.Start();
  platform.Manual().AdvanceSeconds(100);
  timer.Stop();
  platform.Manual().AdvanceSeconds(50);
  timer.Stop();  // a second stop keeps the first stop time
  EXPECT_EQ(timer.IsRunning(), 0);
  EXPECT_EQ(Read(timer), (Elapsed{0, 1, 40}));
  EXPECT_EQ(Read(timer), (Elapsed{0, 1, 40}));
}

TEST_F(TTimerTest, ASecondStartKeepsTheFirstStartTime) {
  timer.Start();
  platform.Manual().AdvanceSeconds(30);
  timer.Start();
  platform.Manual().AdvanceSeconds(30);
  EXPECT_EQ(Read(timer), (Elapsed{0, 1, 0}));
}

TEST_F(TTimerTest, AClockSetBackGivesNegativeParts) {
  timer.Start();
  platform.Manual().SetSeconds(800'000'000 - 3725);
  // A clock set 3725 s before the start gives every part negative, -1 h -2 min -5 s.
  EXPECT_EQ(Read(timer), (Elapsed{-1, -2, -5}));
}

}  // namespace
