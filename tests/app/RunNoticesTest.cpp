/*
 * Checks the desktop notifications a run sends, read from the platform's notification log. A
 * countdown must send one non-urgent "last-minutes" notice when its remaining time first reaches
 * its last minutes. A discharge run sends none. A run ended by a log that cannot be written sends
 * one urgent "run-ended" notice.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/context/Api.h"
#include "state/ProgramState.h"
#include "support/RunFixture.h"

namespace {

class RunNoticesTest : public RunFixture {
 protected:
  // The bodies of the notifications since the last call, one a line.
  std::string NewBodies() {
    std::string bodies;
    const auto& log = platform.NotificationLog();
    // taken_ keeps its place across calls, so each notification is returned once; an empty string
    // means nothing new was sent.
    for (; taken_ < log.size(); ++taken_) bodies += log[taken_].Body + "\n";
    return bodies;
  }

 private:
  size_t taken_ = 0;
};

TEST_F(RunNoticesTest, ACountdownTellsTheDesktopOnceWhenItsLastMinutesBegin) {
  struct Case {
    std::int16_t downtime;
    int jumpTo;  // minutes, reached at once from minute 1: the ticks on the way merge
    const char* body;
  };
  // A 12-minute run has 11 left at minute 1 and sends nothing, then 10 left at minute 2 and sends
  // the notice; a 5-minute run already has 4 left at minute 1. Jumping from 1 to 11 merges the
  // ticks, so a single notice comes, with the 1 minute left then, in the singular.
  const Case cases[] = {
      {12, 2, "Noch 10 Minuten bis zum Ende des Countdowns.\n"},
      {5, 1, "Noch 4 Minuten bis zum Ende des Countdowns.\n"},
      {12, 11, "Noch 1 Minute bis zum Ende des Countdowns.\n"},
      {1, 1, "Der Countdown ist abgelaufen.\n"},
  };
  WriteSetting("Automatic", "0");
  StartIn(Countdown);
  // Yes answers the stop question, so Command(122) leaves the program idle before the next case.
  AnswerMessageBoxes(IDYES);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.downtime) + " minutes, at " + std::to_string(c.jumpTo));
    Downtime = c.downtime;
    StartRun();
    if (c.jumpTo > 1) {
      AdvanceTo(1);
      EXPECT_EQ(NewBodies(), "");
    }
    JumpTo(c.jumpTo);
    EXPECT_EQ(NewBodies(), c.body);
    // Three more minutes bring no second notice.
    AdvanceTo(c.jumpTo + 3);
    EXPECT_EQ(NewBodies(), "");
    EXPECT_EQ(platform.NotificationLog().back().Summary, "Letzte Minuten");
    EXPECT_EQ(platform.NotificationLog().back().Kind, "last-minutes");
    EXPECT_FALSE(platform.NotificationLog().back().Urgent);
    Command(122);
    ASSERT_TRUE(IsIdle());
  }
}

TEST_F(RunNoticesTest, ADischargeRunTellsNothing) {
  StartIn(Discharge);
  StartRun();
  AdvanceTo(15);
  EXPECT_TRUE(platform.NotificationLog().empty());
}

TEST_F(RunNoticesTest, ARunEndedByALogThatCannotBeWrittenIsToldUrgently) {
  StartIn(Discharge);
  // A folder with the log's name makes the log impossible to write; OK answers the error box, and
  // the run ends by minute 1.
  std::filesystem::create_directory(folder.File("dischrge.txt"));
  AnswerMessageBoxes(IDOK);
  StartRun();
  AdvanceTo(1);

  EXPECT_TRUE(IsIdle());
  ASSERT_EQ(platform.NotificationLog().size(), 1u);
  const DesktopNotification& notice = platform.NotificationLog()[0];
  EXPECT_EQ(notice.Summary, "Lauf beendet");
  EXPECT_EQ(notice.Kind, "run-ended");
  EXPECT_EQ(notice.Body, "Die Logdatei " + folder.File("dischrge.txt") +
                             " kann nicht geschrieben werden; der Lauf endet.");
  EXPECT_TRUE(notice.Urgent);
}

}  // namespace
