// Sleep during a run, on the manual clock: the machine sleeps with or without the system's
// announcement, or the announcement comes while a clock goes on counting.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "history/History.h"
#include "history/HistoryStore.h"
#include "history/HistoryText.h"
#include "platform/battery/BatteryApi.h"
#include "platform/context/Api.h"
#include "platform/kernel/ManualClock.h"
#include "platform/sleep/SleepApi.h"
#include "power/BatteryOptions.h"
#include "state/ProgramState.h"
#include "support/BatteryReading.h"
#include "support/RunFixture.h"

namespace {

class SleepTest : public RunFixture {
 public:
  enum class Sleep { Announced, Unannounced, AnnouncedWhileClocksRun };

 protected:
  ~SleepTest() override { CloseHistory(); }

  // The program on battery with a history.
  void StartOnBattery(RunMode mode, bool stopOnMains) {
    WriteBattery("StopOnMains", stopOnMains ? "1" : "0");
    SetBatteryOverride(LaptopBattery(false));
    StartIn(mode, mode == Countdown ? kThreeEntries : "", mode == Discharge ? kThreeEntries : "");
  }

  // Half an hour of sleep as the case has it.
  void SleepHalfAnHour(Sleep how, bool mainsBackMeanwhile) {
    if (how != Sleep::Unannounced) AnnounceSleep(true);
    if (how == Sleep::AnnouncedWhileClocksRun) {
      // As when the sleep is called off unsaid: the timers tick all the while.
      platform.AdvanceSeconds(1800);
    } else {
      platform.Manual().SleepSeconds(1800);
    }
    if (mainsBackMeanwhile) {
      ReadBattery(LaptopBattery(true));
    }
    platform.Advance(1000);  // the first tick after waking, before the wake is announced
    if (how != Sleep::Unannounced) AnnounceSleep(false);
    platform.ProcessMessages();
  }

  std::vector<HistoryRun> Runs(int mode) {
    HistoryStore store;
    if (!store.Open(folder.File("zellwart.db"), false, 0)) return {};
    return store.RunsOfMode(mode);
  }
  // The sleeps of the mode's only run, as "minute from-to" lines.
  std::string Sleeps(int mode) {
    HistoryStore store;
    if (!store.Open(folder.File("zellwart.db"), false, 0)) return "(no history)";
    const std::vector<HistoryRun> runs = store.RunsOfMode(mode);
    if (runs.size() != 1) return "(runs: " + std::to_string(runs.size()) + ")";
    std::string text;
    for (const RunSleep& s : store.Sleeps(runs[0].Id)) {
      text += std::to_string(s.Minute) + " " + s.SleptAt.substr(11) + "-" +
              (s.WokeAt ? s.WokeAt->substr(11) : "?") + "\n";
    }
    return text;
  }
};

struct SleepCase {
  const char* name;
  SleepTest::Sleep how;
  bool mainsBack;
  bool stopOnMains;
  // After 5:30 awake, the sleep, then 60 s more.
  int logMinutes;
  const char* history;  // how the run stands: "running 6" or "<end> <minutes>"
  const char* sleeps;
};

class SleepCases : public SleepTest, public ::testing::WithParamInterface<SleepCase> {};

TEST_P(SleepCases, TimeAsleepIsNoRunTime) {
  const SleepCase& c = GetParam();
  StartOnBattery(Discharge, c.stopOnMains);
  StartRun();
  AdvanceTo(5, 30);
  SleepHalfAnHour(c.how, c.mainsBack);
  platform.AdvanceSeconds(60);

  EXPECT_EQ(folder.Read("dischrge.txt"), ThreeEntriesAnd(c.logMinutes));
  const std::vector<HistoryRun> runs = Runs(Discharge);
  ASSERT_EQ(runs.size(), 1u);
  const char* ends[] = {"stopped", "mains_back", "quit", "cut_off"};
  EXPECT_EQ((runs[0].End ? ends[static_cast<int>(*runs[0].End)] : std::string("running")) + " " +
                std::to_string(runs[0].Minutes),
            c.history);
  EXPECT_EQ(Sleeps(Discharge), c.sleeps);
}

INSTANTIATE_TEST_SUITE_P(
    , SleepCases,
    ::testing::Values(
        SleepCase{"Announced", SleepTest::Sleep::Announced, false, false, 6, "running 6",
                  "5 12:05:30-12:35:31\n"},
        // Without logind: the kernel's count of time asleep tells it, at the first tick.
        SleepCase{"FoundFromTheClock", SleepTest::Sleep::Unannounced, false, false, 6, "running 6",
                  "5 12:05:31-12:35:31\n"},
        // Announced, but the machine stayed plainly awake (its count of time asleep did not
        // grow): two minutes on, the sleep counts as over, and the run goes on from there.
        SleepCase{"AnnouncedWhileClocksRun", SleepTest::Sleep::AnnouncedWhileClocksRun, false,
                  false, 34, "running 34", "5 12:05:30-12:07:30\n"},
        // The mains has to hold a few seconds before it stops the run: the wake comes first.
        SleepCase{"MainsBackStops", SleepTest::Sleep::Announced, true, true, 5, "mains_back 5",
                  "5 12:05:30-12:35:31\n"},
        SleepCase{"MainsBackWithoutTheStopOption", SleepTest::Sleep::Announced, true, false, 6,
                  "running 6", "5 12:05:30-12:35:31\n"}),
    [](const ::testing::TestParamInfo<SleepCase>& info) { return info.param.name; });

TEST_F(SleepTest, TheCountdownAndItsBeepsFollowTheAwakeTime) {
  WriteSetting("Automatic", "0");
  WriteSetting("Downtime", "10");
  StartOnBattery(Countdown, false);
  StartRun();
  AdvanceTo(9, 30);
  ASSERT_EQ(ClockText(), "00:01");
  const int beeps = platform.BeepCount();

  // Asleep across the countdown's end: nothing counts, nothing beeps.
  SleepHalfAnHour(SleepTest::Sleep::Announced, false);
  EXPECT_EQ(ClockText(), "00:01");
  EXPECT_EQ(platform.BeepCount(), beeps);

  platform.AdvanceSeconds(30);
  EXPECT_EQ(ClockText(), "00:00");
  EXPECT_EQ(platform.BeepCount() - beeps, 11);
  EXPECT_EQ(folder.Read("countdwn.txt"), ThreeEntriesAnd(10));
}

TEST_F(SleepTest, TheMinuteReachedIsRecordedBeforeTheMachineSleeps) {
  StartOnBattery(Discharge, false);
  StartRun();
  // The sleep comes in the very second the seventh minute is reached, before its tick.
  JumpTo(6, 59);
  platform.Manual().AdvanceSeconds(1);
  AnnounceSleep(true);
  EXPECT_EQ(folder.Read("dischrge.txt"), ThreeEntriesAnd(7));
}

// A sleep announced whose wake never comes ends once the machine has been awake two minutes
// (its count of time asleep unchanged); a real sleep meanwhile starts the two minutes anew.
TEST_F(SleepTest, ASleepWithoutAWakeEndsAfterTwoMinutesAwake) {
  StartOnBattery(Discharge, false);
  StartRun();
  AdvanceTo(5, 30);
  AnnounceSleep(true);
  platform.AdvanceSeconds(60);
  platform.Manual().SleepSeconds(1800);
  // Two minutes after the sleep was announced, the clock's count tells that it did sleep; the
  // two minutes awake count from that check.
  platform.AdvanceSeconds(60 + 119);
  EXPECT_EQ(ClockText(), "00:05");
  platform.AdvanceSeconds(1 + 60);
  EXPECT_EQ(ClockText(), "00:06");
  // The wake that comes late after all changes nothing more.
  AnnounceSleep(false);
  platform.AdvanceSeconds(30);
  EXPECT_EQ(ClockText(), "00:07");
}

TEST_F(SleepTest, WithoutARunSleepChangesNothing) {
  StartOnBattery(Discharge, false);
  SleepHalfAnHour(SleepTest::Sleep::Announced, false);
  EXPECT_TRUE(IsIdle());
  EXPECT_FALSE(folder.Exists("dischrge.bak"));
}

}  // namespace
