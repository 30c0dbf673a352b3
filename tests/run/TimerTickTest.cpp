/*
 * Checks what each minute's tick does in a run on the manual clock: the countdown's clock and
 * beeps, the discharge clock, the minute log and its backup, a log that cannot be written, a run
 * stopped early, and the activity index. Each test starts a mode with StartIn and a run with
 * StartRun. It then steps time with JumpTo or AdvanceTo and reads the files through the fixture's
 * folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "log/RunLog.h"
#include "log/TPerformanceArray.h"
#include "platform/context/Api.h"
#include "state/ProgramState.h"
#include "support/RunFixture.h"

namespace {

class TimerTickTest : public RunFixture {};

TEST_F(TimerTickTest, CountdownBeepsInItsLastTenMinutesAndRunsOnPastZero) {
  WriteSetting("Automatic", "0");
  StartIn(Countdown);
  StartRun();
  ASSERT_EQ(ClockText(), "02:00");

  struct Minute {
    int elapsed;
    int beeps;
    const char* clock;
  };
  // For each row the test jumps to one second before the minute, then ticks into it. Minute 110 of
  // the two hours gives one beep, 119 gives ten, 120 gives eleven, and 121 gives none while the
  // clock stays at 00:00.
  for (Minute minute : std::vector<Minute>{
           {110, 1, "00:10"}, {119, 10, "00:01"}, {120, 11, "00:00"}, {121, 0, "00:00"}}) {
    SCOPED_TRACE(minute.elapsed);
    JumpTo(minute.elapsed - 1, 59);
    const int before = platform.BeepCount();
    AdvanceTo(minute.elapsed);
    EXPECT_EQ(platform.BeepCount() - before, minute.beeps);
    EXPECT_EQ(ClockText(), minute.clock);
  }
  EXPECT_TRUE(IsRunning());
  // The log holds 121 minutes, so the run kept counting after the countdown reached zero.
  EXPECT_EQ(folder.Read("countdwn.txt"), "1\r\n121\r\n16.12.126\r\n");
}

// Each beep sees the file as it is then: the minute's record is already there, however long the
// desktop's sound server takes.
class BeepAfterRecordTest : public RunFixture {
 protected:
  // The lambda given to RunFixture copies countdwn.txt into fileAtBeep each time it is called.
  BeepAfterRecordTest()
      : RunFixture([this] { fileAtBeep.push_back(folder.Read("countdwn.txt")); }) {}
  std::vector<std::string> fileAtBeep;
};

TEST_F(BeepAfterRecordTest, TheMinuteRecordIsWrittenBeforeAnyBeep) {
  WriteSetting("Automatic", "0");
  WriteSetting("Downtime", "3");
  StartIn(Countdown);
  StartRun();
  AdvanceTo(1);
  // All nine calls made during the first minute's tick find the one-minute record already written.
  ASSERT_EQ(fileAtBeep.size(), 9u);
  for (const std::string& file : fileAtBeep) EXPECT_EQ(file, "1\r\n1\r\n16.12.126\r\n");
}

TEST_F(TimerTickTest, DischargeClockShowsTheElapsedHoursUnlimited) {
  StartIn(Discharge);
  StartRun();
  EXPECT_EQ(ClockText(), "00:00");
  JumpTo(64, 59);
  AdvanceTo(65);
  EXPECT_EQ(ClockText(), "01:05");
  EXPECT_EQ(folder.Read("dischrge.txt"), "1\r\n65\r\n16.12.126\r\n");

  // Missed ticks merge into one; the stopwatch reads the calendar clock, so the time stays right.
  platform.Advance((100 * 3600 - 65 * 60) * 1000LL);
  EXPECT_EQ(ClockText(), "100:00");
  EXPECT_EQ(folder.Read("dischrge.txt"), "1\r\n6000\r\n20.12.126\r\n");
}

TEST_F(TimerTickTest, MinuteRecordHoldsTheStoredEntriesAndTheRunningOne) {
  StartIn(Discharge, "", kThreeEntries);
  StartRun();
  JumpTo(41, 59);
  EXPECT_EQ(folder.Read("dischrge.txt"), ThreeEntriesAnd(41));
  AdvanceTo(42);
  EXPECT_EQ(folder.Read("dischrge.txt"), ThreeEntriesAnd(42));
  EXPECT_EQ(RunLogEntries(),
            (std::vector<std::string>{"100@01.12.126", "101@05.12.126", "103@10.12.126"}));
}

TEST_F(TimerTickTest, BackupHoldsTheLogOfTheMinuteBefore) {
  StartIn(Countdown, kThreeEntries);
  StartRun();
  for (int minute = 1; minute <= 3; ++minute) {
    SCOPED_TRACE(minute);
    AdvanceTo(minute - 1, 59);
    const std::string before = folder.Read("countdwn.txt");
    AdvanceTo(minute);
    // The backup equals the log as it was one second before the tick, so the old log is copied
    // before the new record is written.
    EXPECT_EQ(folder.Read("countdwn.bak"), before);
    EXPECT_EQ(folder.Read("countdwn.txt"), ThreeEntriesAnd(minute));
  }
}

TEST_F(TimerTickTest, ALogThatCannotBeWrittenEndsTheRunAfterTheMessage) {
  StartIn(Discharge);
  // A folder in the log file's place cannot be replaced by a file, even by root.
  std::filesystem::create_directory(folder.File("dischrge.txt"));
  AnswerMessageBoxes(IDOK);
  StartRun();
  AdvanceTo(0, 59);
  EXPECT_TRUE(IsRunning());
  // The first minute's tick is where the write fails, so the run is still going one second before
  // it.
  AdvanceTo(1);

  EXPECT_EQ(AskedBoxes(),
            "Minutendatei schreiben|Dateifehler!\nPrüfen Sie, ob der Datenträger "
            "voll oder er bzw. die Datei " +
                folder.File("dischrge.txt") + " schreibgeschützt ist.|0x30\n");
  EXPECT_TRUE(IsIdle());
  EXPECT_EQ(folder.Listing(), "config dischrge.txt");
  // Two more minutes raise no second box, because the run has already ended.
  AdvanceTo(3);
  EXPECT_EQ(platform.MessageBoxLog().size(), 1u);
}

TEST_F(TimerTickTest, ARunStoppedWithinItsFirstMinuteLeavesTheLogUntouched) {
  StartIn(Discharge, "", kThreeEntries);
  AnswerMessageBoxes(IDYES);
  StartRun();
  AdvanceTo(0, 59);
  // With boxes answered yes, command 122 ends the run before its first tick.
  Command(122);
  ASSERT_TRUE(IsIdle());
  AdvanceTo(5);
  // No tick has written yet, so the stored entries stay as they were and no backup file appears.
  EXPECT_EQ(folder.Read("dischrge.txt"), kThreeEntries);
  EXPECT_EQ(folder.Listing(), "config dischrge.txt");
}

TEST_F(TimerTickTest, DischargeActivityMovesOnOncePerMinute) {
  StartIn(Discharge);
  StartRun();
  const int first = Main()->GetActivityIndex();
  for (int minute = 1; minute <= 5; ++minute) {
    SCOPED_TRACE(minute);
    AdvanceTo(minute - 1, 59);
    // The index moves by one modulo 4 on each minute's tick and stays put during the seconds
    // before it.
    EXPECT_EQ(Main()->GetActivityIndex(), (first + minute - 1) % 4);
    AdvanceTo(minute);
    EXPECT_EQ(Main()->GetActivityIndex(), (first + minute) % 4);
  }
}

}  // namespace
