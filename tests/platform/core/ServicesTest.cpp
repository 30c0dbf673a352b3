#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "platform/core/Api.h"
#include "platform/core/ManualClock.h"
#include "platform/core/Platform.h"

namespace {

TEST(ServicesTest, LoadStringReadsTheStringTable) {
  Platform platform({.manualClock = true, .scriptedUser = true});
  char buffer[256];
  EXPECT_EQ(LoadString(0, 131, buffer, sizeof buffer),
            static_cast<int>(std::strlen("zeigt und ändert eine Liste")));
  EXPECT_STREQ(buffer, "zeigt und ändert eine Liste");
  EXPECT_EQ(LoadString(0, 4711, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "");
  // "zeigt und ä..." cut after 11 bytes would split the umlaut; it is cut before it.
  char small[12];
  LoadString(0, 131, small, sizeof small);
  EXPECT_STREQ(small, "zeigt und ");
}

TEST(ServicesTest, MessageBoxesAreRecordedAndAnswered) {
  Platform platform({.manualClock = true, .scriptedUser = true});
  EXPECT_EQ(MessageBox(0, "Frage?", "Titel", MB_YESNO | MB_ICONSTOP), IDNO);
  EXPECT_EQ(MessageBox(0, "Fehler", "Titel", MB_OK | MB_ICONEXCLAMATION), IDOK);
  platform.SetMessageBoxResponder(
      [](const MessageBoxRequest& r) { return r.Style == 0x24 ? IDYES : IDNO; });
  EXPECT_EQ(MessageBox(0, "Löschen?", "Liste", 0x24), IDYES);
  ASSERT_EQ(platform.MessageBoxLog().size(), 3u);
  EXPECT_EQ(platform.MessageBoxLog()[0].Style, 0x14u);
  EXPECT_EQ(platform.MessageBoxLog()[2].Text, "Löschen?");
  EXPECT_EQ(platform.MessageBoxLog()[2].Caption, "Liste");
}

// A question closed from outside ends as refused, whatever would have been answered; only the
// box of that owner and caption closes, and a box asked later is asked as ever.
TEST(ServicesTest, AClosedQuestionEndsAsRefused) {
  Platform platform({.manualClock = true, .scriptedUser = true});
  const HWND owner = reinterpret_cast<HWND>(1);
  int inner = 0;
  platform.SetMessageBoxResponder([&](const MessageBoxRequest& r) {
    if (r.Caption == "Stoppen") {
      inner = MessageBox(owner, "Fehler", "Datei", MB_OK);
      CloseMessageBox(owner, "Stoppen");
      CloseMessageBox(0, "Stoppen");
    }
    return r.Style == MB_OK ? IDOK : IDYES;
  });
  EXPECT_EQ(MessageBox(owner, "Wirklich?", "Stoppen", MB_YESNO), IDNO);
  EXPECT_EQ(inner, IDOK);
  EXPECT_EQ(MessageBox(owner, "Wirklich?", "Stoppen", MB_YESNO), IDNO);  // closed again
  CloseMessageBox(owner, "Stoppen");                                     // none open: no matter
  platform.SetMessageBoxResponder([](const MessageBoxRequest&) { return IDYES; });
  EXPECT_EQ(MessageBox(owner, "Wirklich?", "Stoppen", MB_YESNO), IDYES);
}

// Who answers and which clock runs are separate choices: on the real clock a scripted user
// still answers the boxes, and an injected bell hears every beep.
TEST(ServicesTest, AScriptedUserOnTheRealClockAnswersAndRingsTheInjectedBell) {
  int rings = 0;
  Platform platform({.scriptedUser = true, .bell = [&rings] { ++rings; }});
  EXPECT_FALSE(platform.GetClock().IsManual());
  EXPECT_EQ(MessageBox(0, "Frage?", "Titel", MB_YESNO | MB_ICONSTOP), IDNO);
  platform.SetMessageBoxResponder([](const MessageBoxRequest&) { return IDYES; });
  EXPECT_EQ(MessageBox(0, "Frage?", "Titel", MB_YESNO | MB_ICONSTOP), IDYES);
  MessageBeep(0);
  MessageBeep(0);
  EXPECT_EQ(rings, 2);
  EXPECT_EQ(platform.BeepCount(), 2);
}

TEST(ServicesTest, RandomNumbersRepeatFromTheSameStartAndStayInRange) {
  Platform platform({.manualClock = true, .scriptedUser = true});
  Randomize(12345);
  std::vector<int> first;
  for (int i = 0; i < 1000; ++i) first.push_back(Random());
  Randomize(12345);
  std::set<int> seen;
  for (int i = 0; i < 1000; ++i) {
    int r = Random();
    EXPECT_EQ(r, first[i]);
    EXPECT_GE(r, 0);
    EXPECT_LE(r, RAND_LIMIT);
    seen.insert(r);
  }
  EXPECT_GT(seen.size(), 900u);
}

TEST(ServicesTest, TheManualClockMovesOnlyWhenAdvanced) {
  setenv("TZ", "UTC", 1);
  tzset();
  // 16 December 2026, 23:59:59 UTC.
  Platform platform({.manualClock = true, .startSeconds = 1797465599, .scriptedUser = true});
  EXPECT_EQ(CurrentTime(), 1797465599);
  Clock::Date today = CurrentDate();
  EXPECT_EQ(today.Year, 2026);
  EXPECT_EQ(today.Month, 12);
  EXPECT_EQ(today.Day, 16);
  platform.Advance(999);
  EXPECT_EQ(CurrentTime(), 1797465599);
  platform.Advance(1);
  EXPECT_EQ(CurrentTime(), 1797465600);
  EXPECT_EQ(CurrentDate().Day, 17);
  MessageBeep(0);
  MessageBeep(0);
  EXPECT_EQ(platform.BeepCount(), 2);
}

}  // namespace
