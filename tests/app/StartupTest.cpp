/*
 * Tests what InitProgramState and ProgramMain set up. That covers the settings read from
 * zellwart.ini with their defaults and clamping. It covers the run log of the start mode, loaded
 * from its .txt file or its .bak backup in the current folder. It also covers the removal of
 * temporary files left by interrupted writes. Logs are text with CRLF lines: first the entry
 * count, then a value line and a date line for each entry, which RunLogEntries returns as
 * "value@date".
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "app/ProgramStart.h"
#include "log/RunLog.h"
#include "log/TPerformanceArray.h"
#include "platform/context/Api.h"
#include "platform/context/PlatformCore.h"
#include "platform/window/TWindow.h"
#include "state/ProgramState.h"
#include "support/ProgramFixture.h"

namespace {

class StartupTest : public ProgramFixture {};

const char* const kCountdownLog = "2\r\n120\r\n14.03.95\r\n90\r\n07.01.105\r\n";
const char* const kDischargeLog = "1\r\n200\r\n01.02.126\r\n";

TEST_F(StartupTest, WithoutASettingsFileTheDefaultsHold) {
  InitProgramState();
  EXPECT_EQ(Color, 1);
  EXPECT_EQ(Automatic, 1);
  EXPECT_EQ(RoundClock, 1);
  EXPECT_EQ(AlwaysOnTop, 1);
  EXPECT_EQ(StartMode, 1);
  EXPECT_EQ(Downtime, 120);
  EXPECT_EQ(CurrentMode, Discharge);
  EXPECT_EQ(ClockWindowHandle, nullptr);
  EXPECT_EQ(ChartWindowHandle, nullptr);
  // ProgramDir is the current folder with a trailing slash, the place where the logs are looked
  // for.
  EXPECT_EQ(ProgramDir, folder.Path() + "/");
  ASSERT_NE(RunLog, nullptr);
  EXPECT_EQ(RunLog->GetItemsInContainer(), 0);
  EXPECT_TRUE(platform.MessageBoxLog().empty());
}

TEST_F(StartupTest, SettingsAreReadFromTheFile) {
  WriteSetting("Color", "0");
  WriteSetting("Automatic", "0");
  WriteSetting("RoundClock", "0");
  WriteSetting("AlwaysOnTop", "0");
  WriteSetting("StartMode", "0");
  WriteSetting("Downtime", "45");
  InitProgramState();
  EXPECT_EQ(Color, 0);
  EXPECT_EQ(Automatic, 0);
  EXPECT_EQ(RoundClock, 0);
  EXPECT_EQ(AlwaysOnTop, 0);
  EXPECT_EQ(StartMode, 0);
  EXPECT_EQ(Downtime, 45);
  EXPECT_EQ(CurrentMode, Countdown);
}

TEST_F(StartupTest, OnlyTheLogOfTheStartModeIsLoaded) {
  folder.Write("countdwn.txt", kCountdownLog);
  folder.Write("dischrge.txt", kDischargeLog);
  WriteSetting("StartMode", "0");
  InitProgramState();
  EXPECT_EQ(RunLogEntries(), (std::vector<std::string>{"120@14.03.95", "90@07.01.105"}));

  // Loading again after changing StartMode replaces the entries rather than adding to them.
  WriteSetting("StartMode", "1");
  InitProgramState();
  EXPECT_EQ(RunLogEntries(), (std::vector<std::string>{"200@01.02.126"}));
}

TEST_F(StartupTest, AMissingLogFallsBackToItsBackupWithoutCreatingTheLog) {
  // Only the backup exists: its two entries load, yet countdwn.txt is not written back and no
  // message appears.
  folder.Write("countdwn.bak", kCountdownLog);
  WriteSetting("StartMode", "0");
  InitProgramState();
  EXPECT_EQ(RunLog->GetItemsInContainer(), 2);
  EXPECT_FALSE(folder.Exists("countdwn.txt"));
  EXPECT_TRUE(platform.MessageBoxLog().empty());
}

TEST_F(StartupTest, ALogWithABadEntryIsNotReplacedByItsBackup) {
  folder.Write("dischrge.txt", "2\r\n50\r\n01.01.126\r\n60\r\n14.03\r\n");
  folder.Write("dischrge.bak", kDischargeLog);
  InitProgramState();
  EXPECT_EQ(RunLogEntries(), (std::vector<std::string>{"50@01.01.126"}));
}

TEST_F(StartupTest, NeitherLogNorBackupGivesAnEmptyLogAndNoMessage) {
  InitProgramState();
  EXPECT_EQ(RunLog->GetItemsInContainer(), 0);
  EXPECT_TRUE(platform.MessageBoxLog().empty());
}

TEST_F(StartupTest, TheLogsAreLookedForInTheCurrentFolder) {
  std::filesystem::create_directories(folder.File("elsewhere/deeper"));
  folder.Write("elsewhere/deeper/dischrge.txt", kDischargeLog);
  std::filesystem::current_path(folder.File("elsewhere/deeper"));
  InitProgramState();
  EXPECT_EQ(ProgramDir, folder.Path() + "/elsewhere/deeper/");
  EXPECT_EQ(RunLog->GetItemsInContainer(), 1);
}

TEST_F(StartupTest, TemporaryFilesOfInterruptedLogWritesAreRemoved) {
  folder.Write("dischrge.txt", kDischargeLog);
  // Each name is a log or backup name followed by .tmp and exactly six digits.
  for (const char* left : {"dischrge.txt.tmp004711", "dischrge.bak.tmp123456",
                           "countdwn.txt.tmp000000", "countdwn.bak.tmp999999"}) {
    folder.Write(left, "1\r\n");
  }
  // Files that only look alike are not ours.
  for (const char* other :
       {"dischrge.txt.tmp12345", "dischrge.txt.tmp1234567", "dischrge.txt.tmpabcdef",
        "notes.txt.tmp123456", "xdischrge.txt.tmp123456"}) {
    folder.Write(other, "");
  }
  InitProgramState();
  // Listing is in name order: only the four six-digit leftovers are gone, and the log itself still
  // loads.
  EXPECT_EQ(folder.Listing(),
            "dischrge.txt dischrge.txt.tmp12345 dischrge.txt.tmp1234567 "
            "dischrge.txt.tmpabcdef notes.txt.tmp123456 xdischrge.txt.tmp123456");
  EXPECT_EQ(RunLogEntries(), (std::vector<std::string>{"200@01.02.126"}));
}

TEST_F(StartupTest, TemporaryFilesOfAnInterruptedSettingsSaveAreRemoved) {
  std::filesystem::create_directories(folder.File("config"));
  folder.Write("config/zellwart.ini", "[Settings]\nColor=0\n");
  // A cut-off copy beside the settings file. Only the copy belonging to zellwart.ini is removed,
  // and the settings file is still read, giving Color 0.
  folder.Write("config/zellwart.ini.tmp042042", "[Settings]\nCol");
  folder.Write("config/other.ini.tmp042042", "");
  InitProgramState();
  EXPECT_TRUE(folder.Exists("config/zellwart.ini"));
  EXPECT_FALSE(folder.Exists("config/zellwart.ini.tmp042042"));
  EXPECT_TRUE(folder.Exists("config/other.ini.tmp042042"));
  EXPECT_EQ(Color, 0);
}

// Values typed into the file by hand: flags become on or off, numbers beyond 16 bits stop at
// the nearest end instead of wrapping round, and the rest is kept as read.
TEST_F(StartupTest, HandEditedSettingsGiveSaneValues) {
  struct Case {
    const char* key;
    const char* value;
    const std::int16_t* setting;
    std::int16_t expected;
  };
  // Flags become 1 for any nonzero value after clamping: -3, 65536 (clamped to 32767) and 2x (read
  // as 2) all give 1, while off, -0 and zwei read as 0. StartMode and Downtime keep their clamped
  // value, -1 included.
  const Case cases[] = {
      {"Color", "-3", &Color, 1},
      {"Color", "65536", &Color, 1},
      {"Color", "off", &Color, 0},
      {"Automatic", "2x", &Automatic, 1},
      {"RoundClock", "99999999999", &RoundClock, 1},
      {"AlwaysOnTop", "-0", &AlwaysOnTop, 0},
      {"StartMode", "-1", &StartMode, -1},
      {"StartMode", "65536", &StartMode, 32767},
      {"Downtime", "0", &Downtime, 0},
      {"Downtime", "5000", &Downtime, 5000},
      {"Downtime", "40000", &Downtime, 32767},
      {"Downtime", "-99999", &Downtime, -32768},
      {"Downtime", "zwei", &Downtime, 0},
  };
  for (const Case& c : cases) {
    WriteSetting(c.key, c.value);
    InitProgramState();
    EXPECT_EQ(*c.setting, c.expected) << c.key << "=" << c.value;
    // A null value deletes the key, so the next case meets only its own setting.
    WritePrivateProfileString("Settings", c.key, nullptr, "zellwart.ini");
  }
  // Any StartMode but 0 means discharge mode.
  WriteSetting("StartMode", "65536");
  InitProgramState();
  EXPECT_EQ(CurrentMode, Discharge);
}

TEST_F(StartupTest, TheProgramRunsUntilItsMainWindowClosesAndEndsWithZero) {
  folder.Write("dischrge.txt", kDischargeLog);
  std::string caption;
  // The hook gets the main window; it notes the caption and posts CM_EXIT so that ProgramMain can
  // return.
  platform.SetModalHook([&](HWND main) {
    caption = Platform::Current().Core().Find(main)->Title;
    PostMessage(main, WM_COMMAND, CM_EXIT, 0);
  });
  EXPECT_EQ(ProgramMain(nullptr, nullptr, "", SW_SHOWNORMAL), 0);
  EXPECT_EQ(caption, "Zellwart");
  // After the program ends, RunLog is null again.
  EXPECT_EQ(RunLog, nullptr);
}

}  // namespace
