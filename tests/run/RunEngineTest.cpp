/*
 * Drives the whole program through RunFixture to test how runs start, stop, switch mode and end
 * with the program. Each test writes settings and log files into the fixture's folder, starts in a
 * mode, then sends menu commands by id (111 switches to countdown, 112 to discharge, 122 stops)
 * and moves the fake clock. It then checks the clock text, the run state, the menu marks, the log
 * files and the questions asked. Message boxes are answered by a responder that stays set until it
 * is replaced, so each step sets its answer before the command that asks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "log/RunLog.h"
#include "log/RunLogLoader.h"
#include "log/TPerformanceArray.h"
#include "platform/context/Api.h"
#include "platform/menu/MenuApi.h"
#include "state/ProgramState.h"
#include "support/RunFixture.h"

namespace {

// Adds nothing to RunFixture; it only names the plain tests below.
class RunEngineTest : public RunFixture {};

// How a run starts: settings, the countdown log, and the clock's first text.
struct StartCase {
  // automatic and downtime are written as setting text unchanged; countdownLog is the countdown
  // log's file text; clock is the clock text expected right after the start.
  const char* name;
  RunMode mode;
  const char* automatic;
  const char* downtime;
  const char* countdownLog;
  const char* clock;
};

// Lets gtest print a case by its name.
void PrintTo(const StartCase& c, std::ostream* out) {
  *out << c.name;
}

class RunStartTest : public RunFixture, public ::testing::WithParamInterface<StartCase> {};

TEST_P(RunStartTest, TheClockStartsAtTheRunsLength) {
  const StartCase& c = GetParam();
  WriteSetting("Automatic", c.automatic);
  // An empty downtime writes no setting, so the program's default applies.
  if (c.downtime[0]) WriteSetting("Downtime", c.downtime);
  StartIn(c.mode, c.countdownLog);
  StartRun();
  EXPECT_EQ(ClockText(), c.clock);
  EXPECT_TRUE(IsRunning());
  EXPECT_TRUE(platform.MessageBoxLog().empty());
}

// Worked cases: 100, 101 and 103 average 101.33, shown as 01:41. Without a downtime setting a
// manual countdown runs 02:00. Downtime is held to between 1 and 999 minutes, and 999 shows as
// 16:39. A discharge counts up from 00:00.
INSTANTIATE_TEST_SUITE_P(
    All, RunStartTest,
    ::testing::Values(
        StartCase{"AverageOfTheLog", Countdown, "1", "", RunFixture::kThreeEntries, "01:41"},
        // 100.5 minutes: the average drops the fraction, it does not round.
        StartCase{"AverageDropsTheFraction", Countdown, "1", "",
                  "2\r\n100\r\n01.12.126\r\n101\r\n05.12.126\r\n", "01:40"},
        StartCase{"EmptyLog", Countdown, "1", "", "", "05:00"},
        StartCase{"Downtime", Countdown, "0", "", RunFixture::kThreeEntries, "02:00"},
        StartCase{"DowntimeSet", Countdown, "0", "45", "", "00:45"},
        StartCase{"DowntimeZero", Countdown, "0", "0", "", "00:01"},
        StartCase{"DowntimeNegative", Countdown, "0", "-7", "", "00:01"},
        StartCase{"DowntimeHighest", Countdown, "0", "999", "", "16:39"},
        StartCase{"DowntimeTooHigh", Countdown, "0", "1000", "", "16:39"},
        StartCase{"Discharge", Discharge, "1", "", RunFixture::kThreeEntries, "00:00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunEngineTest, StopAsksAndStopsOnlyOnYes) {
  folder.Write("countdwn.txt", kThreeEntries);
  StartIn(Discharge);
  for (RunMode mode : {Discharge, Countdown}) {
    SCOPED_TRACE(mode);
    // The first pass ended idle in discharge, so this switches without a question.
    if (mode == Countdown) Command(111);  // idle: no question
    platform.SetMessageBoxResponder([](const MessageBoxRequest&) { return IDNO; });
    StartRun();
    Command(122);
    EXPECT_TRUE(IsRunning());
    AnswerMessageBoxes(IDYES);
    Command(122);
    EXPECT_TRUE(IsIdle());
    EXPECT_EQ(ClockText(), "(none)");
    EXPECT_EQ(ClockWindowHandle, nullptr);
  }
  // Two questions per mode: the No, then the Yes.
  EXPECT_EQ(AskedBoxes(),
            "Entladung stoppen|Wollen Sie die Entladung wirklich abbrechen?|0x14\n"
            "Entladung stoppen|Wollen Sie die Entladung wirklich abbrechen?|0x14\n"
            "Countdown stoppen|Wollen Sie den Countdown wirklich abbrechen?|0x14\n"
            "Countdown stoppen|Wollen Sie den Countdown wirklich abbrechen?|0x14\n");
}

TEST_F(RunEngineTest, SwitchingModesWhileIdleAsksNothingAndLoadsTheNewLog) {
  // Only the countdown backup exists, so the switch has to load from it.
  folder.Write("countdwn.bak", kThreeEntries);
  StartIn(Discharge, "", "1\r\n200\r\n01.02.126\r\n");
  Command(111);
  EXPECT_EQ(CurrentMode, Countdown);
  EXPECT_EQ(RunLogEntries(), ThreeStored());  // from the backup, the log being missing
  // The active mode's item is checked and grayed; the other one stays enabled.
  EXPECT_EQ(MenuState(111), MF_GRAYED | MF_CHECKED);
  EXPECT_EQ(MenuState(112), 0u);

  // With the discharge log gone, an empty list shows that the countdown entries are not carried
  // over.
  std::filesystem::remove(folder.File("dischrge.txt"));
  Command(112);
  EXPECT_EQ(CurrentMode, Discharge);
  EXPECT_TRUE(RunLogEntries().empty());  // nothing of the other mode stays
  EXPECT_EQ(MenuState(111), 0u);
  EXPECT_EQ(MenuState(112), MF_GRAYED | MF_CHECKED);
  EXPECT_TRUE(platform.MessageBoxLog().empty());
}

struct SwitchCase {
  RunMode from;
  unsigned command;
  const char* question;
};

// The Yes of the first pass leaves the program in countdown, so the second pass starts a countdown
// and switches back.
TEST_F(RunEngineTest, SwitchingModesDuringARunAsksAndStopsItOnlyOnYes) {
  folder.Write("countdwn.txt", kThreeEntries);
  folder.Write("dischrge.txt", "1\r\n200\r\n01.02.126\r\n");
  StartIn(Discharge);
  for (SwitchCase c :
       {SwitchCase{Discharge, 111,
                   "Countdown-Modus|Eine Entladung läuft.\nWollen Sie trotzdem fortfahren?|0x14\n"},
        SwitchCase{
            Countdown, 112,
            "Entladungs-Modus|Ein Countdown läuft.\nWollen Sie trotzdem fortfahren?|0x14\n"}}) {
    SCOPED_TRACE(c.command);
    // The menu item of the mode that is running.
    const unsigned own = c.from == Countdown ? 111 : 112;
    // Taken before the No, to show that refusing leaves the loaded log untouched.
    const std::vector<std::string> ownLog = RunLogEntries();
    platform.SetMessageBoxResponder([](const MessageBoxRequest&) { return IDNO; });
    StartRun();
    Command(c.command);
    EXPECT_EQ(AskedBoxes(), c.question);
    EXPECT_TRUE(IsRunning());
    EXPECT_EQ(CurrentMode, c.from);
    EXPECT_EQ(MenuState(own), MF_GRAYED | MF_CHECKED);
    EXPECT_EQ(MenuState(c.command), 0u);
    EXPECT_EQ(RunLogEntries(), ownLog);

    platform.SetMessageBoxResponder([](const MessageBoxRequest&) { return IDYES; });
    Command(c.command);
    EXPECT_TRUE(IsIdle());
    EXPECT_NE(CurrentMode, c.from);
    EXPECT_EQ(MenuState(own), 0u);
    EXPECT_EQ(MenuState(c.command), MF_GRAYED | MF_CHECKED);
    // The two files differ, so a change proves that the other mode's log was loaded.
    EXPECT_NE(RunLogEntries(), ownLog);
    // Drains the recorded questions so the next pass compares only its own.
    AskedBoxes();
  }
}

TEST_F(RunEngineTest, ClosingTheProgramDuringARunAsksOnceAndKeepsTheLastMinute) {
  StartIn(Countdown);
  AnswerMessageBoxes(IDNO);
  StartRun();
  Command(CM_EXIT);
  EXPECT_TRUE(IsRunning());
  Command(112);  // the countdown goes on after No here too
  AnswerMessageBoxes(IDYES);
  Command(112);
  ASSERT_EQ(CurrentMode, Discharge);

  // The Yes answer set above still holds, so the exit below closes the program.
  StartRun();
  AdvanceTo(2, 30);
  AskedBoxes();
  Command(CM_EXIT);
  EXPECT_EQ(AskedBoxes(),
            "Zellwart beenden|Eine Entladung läuft.\nWollen Sie den Zellwart trotzdem "
            "beenden?|0x14\n");
  EXPECT_EQ(app->MainWindow, nullptr);
  // Only whole minutes are written: at 2:30 the entry holds 2.
  EXPECT_EQ(folder.Read("dischrge.txt"), "1\r\n2\r\n16.12.126\r\n");
}

TEST_F(RunEngineTest, TheCloseQuestionNamesTheCountdown) {
  StartIn(Countdown);
  AnswerMessageBoxes(IDNO);
  StartRun();
  Command(CM_EXIT);
  EXPECT_EQ(AskedBoxes(),
            "Zellwart beenden|Ein Countdown läuft.\nWollen Sie den Zellwart trotzdem "
            "beenden?|0x14\n");
  // After No the window stays, and so does the run.
  EXPECT_NE(app->MainWindow, nullptr);
  EXPECT_TRUE(IsRunning());
}

TEST_F(RunEngineTest, WithoutAFreeTimerNoRunStarts) {
  StartIn(Discharge);
  platform.SetTimerFailure(true);
  StartRun();
  EXPECT_TRUE(IsIdle());
  // Switching while idle, to show that the countdown start fails too, with its own text.
  Command(111);
  StartRun();
  EXPECT_TRUE(IsIdle());
  EXPECT_EQ(AskedBoxes(),
            "Entladung starten|Es wurde kein freier Systemtimer gefunden.\nDie Entladung kann "
            "daher nicht gestartet werden.|0x30\n"
            "Countdown starten|Es wurde kein freier Systemtimer gefunden.\nDer Countdown kann "
            "daher nicht gestartet werden.|0x30\n");
  // Once a timer is free again, a run starts as usual.
  platform.SetTimerFailure(false);
  StartRun();
  EXPECT_TRUE(IsRunning());
}

TEST_F(RunEngineTest, AStoppedRunKeepsItsEntryWhenTheNextRunWrites) {
  StartIn(Discharge, "", kThreeEntries);
  AnswerMessageBoxes(IDYES);
  StartRun();
  // Stopping at 3:20 stores an entry of 3 minutes.
  AdvanceTo(3, 20);
  Command(122);
  ASSERT_TRUE(IsIdle());
  std::vector<std::string> stored = ThreeStored();
  stored.push_back("3@16.12.126");
  EXPECT_EQ(RunLogEntries(), stored);

  StartRun();
  // The new run's first record follows the stopped entry, so the count rises to 5.
  AdvanceTo(1);
  EXPECT_EQ(folder.Read("dischrge.txt"),
            "5\r\n100\r\n01.12.126\r\n101\r\n05.12.126\r\n103\r\n10.12.126\r\n3\r\n16.12.126\r\n"
            "1\r\n16.12.126\r\n");
}

// A reload of RunLog during a run, as the list dialog and the chart window make when they open.
struct ReloadCase {
  const char* name;
  int minutes;
  int seconds;
  bool logMissing;  // only the backup can be read
};

void PrintTo(const ReloadCase& c, std::ostream* out) {
  *out << c.name;
}

class ReloadDuringRunTest : public RunFixture, public ::testing::WithParamInterface<ReloadCase> {};

TEST_P(ReloadDuringRunTest, TheRunningEntryIsWrittenOnce) {
  const ReloadCase& c = GetParam();
  StartIn(Countdown, kThreeEntries);
  StartRun();
  AdvanceTo(c.minutes, c.seconds);
  if (c.logMissing) std::filesystem::remove(folder.File("countdwn.txt"));
  // Reloading mid-run gives only the stored entries; the running entry is not among them.
  ASSERT_EQ(LoadRunLog(CurrentMode), 1);
  EXPECT_EQ(RunLogEntries(), ThreeStored());

  AdvanceTo(c.minutes + 2);
  // Two minutes later the file holds the three entries and one running entry, not a second copy.
  EXPECT_EQ(folder.Read("countdwn.txt"), ThreeEntriesAnd(c.minutes + 2));
}

INSTANTIATE_TEST_SUITE_P(All, ReloadDuringRunTest,
                         ::testing::Values(ReloadCase{"BeforeTheFirstRecord", 0, 30, false},
                                           ReloadCase{"AfterThreeRecords", 3, 0, false},
                                           ReloadCase{"BackupBeforeTheFirstRecord", 1, 0, true},
                                           ReloadCase{"BackupOfTheSecondRecord", 3, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunEngineTest, AYesAfterTheRunEndedMeanwhileDoesNoHarm) {
  StartIn(Discharge, "", kThreeEntries);
  StartRun();
  // The stop question stays open into the first minute, whose record cannot be written.
  std::filesystem::remove(folder.File("dischrge.txt"));
  // A directory in the log's place makes the minute record fail.
  std::filesystem::create_directory(folder.File("dischrge.txt"));
  platform.SetMessageBoxResponder([this](const MessageBoxRequest& box) {
    // The clock moves to 1:05 only while the stop question is open; every other box, such as the
    // write error, gets OK.
    if (box.Style == 0x14) AdvanceTo(1, 5);
    return box.Style == 0x14 ? IDYES : IDOK;
  });
  Command(122);
  EXPECT_TRUE(IsIdle());
  // The stop question and the write error.
  EXPECT_EQ(platform.MessageBoxLog().size(), 2u);
  // The late Yes leaves the engine able to start a new run.
  StartRun();
  EXPECT_TRUE(IsRunning());
}

}  // namespace
