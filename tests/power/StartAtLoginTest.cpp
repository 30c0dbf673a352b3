/*
 * Tests the battery dialog's switches for staying in the tray and starting at login, and the
 * helpers that decide how the autostart entry names the program and that search PATH. The fixture
 * fakes a reading on mains. OpenBatteryDialog installs a modal hook before sending CM_BATTERY, so
 * the hook plays the dialog while it is open; the results are read from the settings, the entry
 * file and the fake platform's logs.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "commands/CommandIds.h"
#include "platform/battery/BatteryApi.h"
#include "platform/context/Api.h"
#include "platform/folders/FolderApi.h"
#include "platform/testing/DialogDriver.h"
#include "power/BatteryOptions.h"
#include "power/StartAtLogin.h"
#include "power/TBatteryDialog.h"
#include "support/BatteryReading.h"
#include "support/ProgramFixture.h"
#include "support/TempFolder.h"

namespace {

// The "Akku" dialog's switches that keep the program there.
class StayThereDialogTest : public ProgramFixture {
 protected:
  StayThereDialogTest() { SetBatteryOverride(BatteryReading().OnMains()); }

  // The hook must be set first, since the modal dialog opens and closes inside Command.
  void OpenBatteryDialog(const std::function<void(HWND)>& play) {
    platform.SetModalHook(play);
    Command(CM_BATTERY);
  }
  std::string Ini() const { return folder.Read("config/zellwart.ini"); }
};

// The tray is absent unless a test makes it available, so the box is disabled and clicking it
// changes nothing.
TEST_F(StayThereDialogTest, WithoutATrayTheOptionIsGreyedAndSaysWhy) {
  StartProgram();
  OpenBatteryDialog([&](HWND dialog) {
    EXPECT_FALSE(DialogDriver::IsEnabled(dialog, TBatteryDialog::kStayInTray));
    EXPECT_EQ(DialogDriver::Text(dialog, TBatteryDialog::kTrayHint),
              "Der Desktop hat keinen Infobereich.");
    DialogDriver::Click(dialog, TBatteryDialog::kStayInTray);
    DialogDriver::Click(dialog, IDOK);
  });
  EXPECT_EQ(StayInTray, 0);
  // Nothing new goes into the settings while the new switches stay off.
  EXPECT_EQ(Ini().find("StayInTray"), std::string::npos);
  EXPECT_FALSE(StartsAtLogin());
}

TEST_F(StayThereDialogTest, WithATrayTheOptionShowsTheIconAtOnce) {
  platform.SetTrayAvailable(true);
  StartProgram();
  OpenBatteryDialog([&](HWND dialog) {
    EXPECT_TRUE(DialogDriver::IsEnabled(dialog, TBatteryDialog::kStayInTray));
    EXPECT_EQ(DialogDriver::Text(dialog, TBatteryDialog::kTrayHint), "");
    DialogDriver::Click(dialog, TBatteryDialog::kStayInTray);
    DialogDriver::Click(dialog, IDOK);
  });
  // The value lands in the Battery section, and the icon appears without a restart.
  EXPECT_EQ(GetPrivateProfileInt("Battery", "StayInTray", 0, "zellwart.ini"), 1);
  EXPECT_TRUE(platform.ShownTrayIcon());
}

TEST_F(StayThereDialogTest, StartAtLoginWritesAValidAutostartEntryAndTakesItAway) {
  StartProgram();
  OpenBatteryDialog([&](HWND dialog) {
    EXPECT_FALSE(DialogDriver::IsChecked(dialog, TBatteryDialog::kStartAtLogin));
    DialogDriver::Click(dialog, TBatteryDialog::kStartAtLogin);
    DialogDriver::Click(dialog, IDOK);
  });
  ASSERT_EQ(AutostartEntryPath(), folder.ConfigFile("autostart/zellwart.desktop"));
  const std::string entry = folder.Read("config/autostart/zellwart.desktop");
  // The tests run from the build folder, which $PATH does not hold: the entry names the path.
  const std::string tests = RunningProgramFile();
  // The test binary is not on PATH, so the entry has to name its full path.
  ASSERT_EQ(FindOnPath(std::filesystem::path(tests).filename()), "");
  // The newlines on both sides make this match one whole Exec line.
  EXPECT_NE(entry.find("\nExec=" + tests + " --data-home --hidden\n"), std::string::npos);
  // The validator runs only where the shell finds it; command -v exits with 0 when it does.
  if (std::system("command -v desktop-file-validate >/dev/null") == 0) {
    const std::string check =
        "desktop-file-validate '" + AutostartEntryPath() + "' >/dev/null 2>&1";
    EXPECT_EQ(std::system(check.c_str()), 0);
  }

  // The box reflects the entry written above; clearing it deletes the file without a message.
  OpenBatteryDialog([&](HWND dialog) {
    EXPECT_TRUE(DialogDriver::IsChecked(dialog, TBatteryDialog::kStartAtLogin));
    DialogDriver::Click(dialog, TBatteryDialog::kStartAtLogin);
    DialogDriver::Click(dialog, IDOK);
  });
  EXPECT_FALSE(folder.Exists("config/autostart/zellwart.desktop"));
  EXPECT_TRUE(platform.MessageBoxLog().empty());
}

TEST_F(StayThereDialogTest, AnEntryThatCannotBeWrittenIsToldAndNothingElseChanges) {
  StartProgram();
  // A plain file where the autostart folder belongs makes writing the entry fail.
  std::filesystem::create_directories(folder.File("config"));
  folder.Write("config/autostart", "a file where the folder should be");
  // Boxes are answered ahead so the failure box does not block the test.
  AnswerMessageBoxes(IDOK);
  OpenBatteryDialog([&](HWND dialog) {
    DialogDriver::Click(dialog, TBatteryDialog::kStartAtLogin);
    DialogDriver::Click(dialog, IDOK);
  });
  ASSERT_EQ(platform.MessageBoxLog().size(), 1u);
  EXPECT_NE(platform.MessageBoxLog()[0].Text.find(AutostartEntryPath()), std::string::npos);
  EXPECT_FALSE(StartsAtLogin());
}

// The bare name is used when PATH finds the running file itself, even through a link, or when the
// running file is unknown. Another file on PATH makes it the quoted running path, and nothing
// found gives the running path unquoted.
TEST(AutostartProgramTest, TheEntryNamesTheProgramByItsPathWherePathFindsAnother) {
  TempFolder folder;
  std::filesystem::create_directories(folder.File("bin"));
  std::filesystem::create_directories(folder.File("build dir"));
  folder.Write("bin/zellwart", "");
  folder.Write("build dir/zellwart", "");
  std::filesystem::create_symlink(folder.File("bin/zellwart"), folder.File("bin/link"));
  struct Case {
    std::string running;
    std::string onPath;
    std::string program;
  };
  // In the last case, inside the quotes, $ gets two backslashes before it, a backslash becomes
  // four and % is doubled.
  const Case cases[] = {
      {folder.File("bin/zellwart"), folder.File("bin/zellwart"), "zellwart"},
      // A link on $PATH to this program is the program.
      {folder.File("bin/zellwart"), folder.File("bin/link"), "zellwart"},
      {folder.File("build dir/zellwart"), folder.File("bin/zellwart"),
       "\"" + folder.File("build dir/zellwart") + "\""},
      {folder.File("bin/zellwart"), "", folder.File("bin/zellwart")},
      {"", folder.File("bin/zellwart"), "zellwart"},
      {"/opt/a$b\\c%/zellwart", "", "\"/opt/a\\\\$b\\\\\\\\c%%/zellwart\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.running + " | " + c.onPath);
    EXPECT_EQ(AutostartProgram(c.running, c.onPath), c.program);
  }
}

// The search skips a missing folder and a file that cannot run, and the first runnable file wins
// over a later one.
TEST(AutostartProgramTest, ThePathSearchFindsTheFirstProgramThatCanRun) {
  TempFolder folder;
  for (const char* dir : {"a", "b", "c"}) std::filesystem::create_directories(folder.File(dir));
  folder.Write("a/zellwart", "not a program: it cannot run");
  folder.Write("b/zellwart", "");
  folder.Write("c/zellwart", "");
  // owner_all gives b and c execute permission, while a keeps the permissions it was written with.
  std::filesystem::permissions(folder.File("b/zellwart"), std::filesystem::perms::owner_all);
  std::filesystem::permissions(folder.File("c/zellwart"), std::filesystem::perms::owner_all);
  // The checks below use EXPECT rather than ASSERT, so the line that sets PATH back is reached
  // even when one fails.
  const char* before = std::getenv("PATH");
  const std::string saved = before ? before : "";
  const std::string path = folder.File("none") + ":" + folder.File("a") + ":" + folder.File("b") +
                           ":" + folder.File("c");
  setenv("PATH", path.c_str(), 1);
  EXPECT_EQ(FindOnPath("zellwart"), folder.File("b") + "/zellwart");
  EXPECT_EQ(FindOnPath("missing"), "");
  setenv("PATH", saved.c_str(), 1);
}

}  // namespace
