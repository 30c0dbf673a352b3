/*
 * Drives the settings dialog through command 141 and checks what it shows, how its controls dim
 * and enable each other, what OK and Cancel leave in the settings variables and in the
 * configuration file, and who owns the help it asks for. OpenSettings installs a modal hook that
 * plays the user and must close the dialog. Settings packs the six variables into one text in the
 * order Color, StartMode, RoundClock, AlwaysOnTop, Automatic, Downtime, so a single comparison
 * covers them all. The file lies in the fixture's temporary folder under config.
 */
#include "ui/TSettingsDialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "commands/ControlIds.h"
#include "platform/context/Api.h"
#include "platform/context/PlatformCore.h"
#include "platform/dialog/TScrollBar.h"
#include "platform/testing/DialogDriver.h"
#include "platform/testing/HelpDriver.h"
#include "state/ProgramState.h"
#include "support/ProgramFixture.h"
#include "ui/ScrollBarWithValue.h"
#include "ui/TStatusBar.h"

namespace {

using namespace SettingsDialogControls;
// Short local names for the time controls.
constexpr int kManual = kManualTime;
constexpr int kAutomatic = kAutomaticTime;
constexpr int kBar = kDowntimeBar;
constexpr int kMinutes = kDowntimeText;

class TSettingsDialogTest : public ProgramFixture {
 protected:
  // Runs command 141; play acts the user in the dialog and must close it.
  void OpenSettings(const std::function<void(HWND)>& play) {
    // opened proves the hook ran; without it a command that opened nothing would pass every check
    // made inside play.
    bool opened = false;
    platform.SetModalHook([&](HWND dialog) {
      opened = true;
      play(dialog);
    });
    Command(141);
    EXPECT_TRUE(opened);
  }

  std::string Ini() const { return folder.Read("config/zellwart.ini"); }
  void WriteIni(const std::string& text) const {
    // The config subfolder may not exist yet, and Write is given a path inside it.
    std::filesystem::create_directories(folder.File("config"));
    folder.Write("config/zellwart.ini", text);
  }

  // With the defaults this gives "1 1 1 1 1 120".
  static std::string Settings() {
    return std::to_string(Color) + " " + std::to_string(StartMode) + " " +
           std::to_string(RoundClock) + " " + std::to_string(AlwaysOnTop) + " " +
           std::to_string(Automatic) + " " + std::to_string(Downtime);
  }
};

TEST_F(TSettingsDialogTest, TheDefaultsOpenWithTheirChecksAndTheTimeDimmed) {
  StartProgram();
  OpenSettings([&](HWND dialog) {
    EXPECT_EQ(DialogDriver::Caption(dialog), "Einstellungen");
    EXPECT_EQ(Main()->GetStatusBar()->SectionText(),
              "legt dauerhafte Einstellungen des Zellwarts fest");
    for (int id : {kColor, kDischarge, kRound, kOnTop, kAutomatic}) {
      EXPECT_TRUE(DialogDriver::IsChecked(dialog, id)) << id;
    }
    for (int id : {kGrey, kCountdown, kManual}) {
      EXPECT_FALSE(DialogDriver::IsChecked(dialog, id)) << id;
    }
    EXPECT_TRUE(DialogDriver::IsEnabled(dialog, kRound));
    // The automatic time is checked, so the bar and its minutes text start dimmed.
    EXPECT_FALSE(DialogDriver::IsEnabled(dialog, kBar));
    EXPECT_FALSE(DialogDriver::IsEnabled(dialog, kMinutes));
    EXPECT_EQ(DialogDriver::ScrollPosition(dialog, kBar), 120);
    EXPECT_EQ(DialogDriver::Text(dialog, kMinutes), "120 Minuten");
    // A dimmed bar does not scroll.
    DialogDriver::Scroll(dialog, kBar, SB_LINEDOWN);
    EXPECT_EQ(DialogDriver::ScrollPosition(dialog, kBar), 120);
    DialogDriver::Click(dialog, IDCANCEL);
  });
  // Closing the dialog puts the ready text back.
  EXPECT_EQ(Main()->GetStatusBar()->SectionText(), " bereit");
}

TEST_F(TSettingsDialogTest, TheMinutesTextFollowsTheBarWhenEachScrollActionEnds) {
  StartProgram();
  OpenSettings([&](HWND dialog) {
    DialogDriver::Click(dialog, kManual);
    EXPECT_TRUE(DialogDriver::IsEnabled(dialog, kBar));
    EXPECT_TRUE(DialogDriver::IsEnabled(dialog, kMinutes));
    // A line step is 1 (120 to 121) and a page step 30 (121 to 151); further down, two Tabs move
    // from "von Hand" to the bar and Left steps back to 150.
    DialogDriver::Scroll(dialog, kBar, SB_LINEDOWN);
    EXPECT_EQ(DialogDriver::Text(dialog, kMinutes), "121 Minuten");
    DialogDriver::Scroll(dialog, kBar, SB_PAGEDOWN);
    EXPECT_EQ(DialogDriver::Text(dialog, kMinutes), "151 Minuten");
    DialogDriver::PressKey(dialog, VK_TAB);  // from "von Hand" to the bar
    DialogDriver::PressKey(dialog, VK_TAB);
    DialogDriver::PressKey(dialog, VK_LEFT);
    EXPECT_EQ(DialogDriver::Text(dialog, kMinutes), "150 Minuten");

    // While the thumb is dragged the bar moves and the text keeps the old value.
    auto* settings = dynamic_cast<TSettingsDialog*>(Platform::Current().Core().Find(dialog));
    ASSERT_NE(settings, nullptr);
    // The drag goes straight to the bar object found through the platform core; thumb tracking
    // moves the bar only, and the text waits for the final thumb position.
    settings->DowntimeBar->Bar().UserScroll(SB_THUMBTRACK, 400);
    EXPECT_EQ(DialogDriver::ScrollPosition(dialog, kBar), 400);
    EXPECT_EQ(DialogDriver::Text(dialog, kMinutes), "150 Minuten");
    DialogDriver::Scroll(dialog, kBar, SB_THUMBPOSITION, 990);
    EXPECT_EQ(DialogDriver::Text(dialog, kMinutes), "990 Minuten");

    // The bar keeps inside 1 to 999.
    DialogDriver::Scroll(dialog, kBar, SB_PAGEDOWN);
    // A page down from 990 stops at 999; below, a page up from 3 stops at 1 and the text turns
    // singular.
    EXPECT_EQ(DialogDriver::Text(dialog, kMinutes), "999 Minuten");
    DialogDriver::Scroll(dialog, kBar, SB_THUMBPOSITION, 3);
    DialogDriver::Scroll(dialog, kBar, SB_PAGEUP);
    EXPECT_EQ(DialogDriver::Text(dialog, kMinutes), "1 Minute");

    DialogDriver::Click(dialog, kAutomatic);
    EXPECT_FALSE(DialogDriver::IsEnabled(dialog, kBar));
    EXPECT_FALSE(DialogDriver::IsEnabled(dialog, kMinutes));
    // A click on the button already checked repeats its state.
    DialogDriver::Click(dialog, kAutomatic);
    EXPECT_FALSE(DialogDriver::IsEnabled(dialog, kBar));
    DialogDriver::Click(dialog, IDOK);
  });
  // The time is stored from the bar even with the automatic time chosen.
  EXPECT_EQ(Automatic, 1);
  EXPECT_EQ(Downtime, 1);
}

TEST_F(TSettingsDialogTest, RoundIsDimmedWhileARunShowsItsClock) {
  StartProgram();
  // Command 121 leaves a clock window open, as the assert requires, and that dims the round
  // option.
  Command(121);
  ASSERT_NE(ClockWindowHandle, nullptr);
  OpenSettings([&](HWND dialog) {
    EXPECT_FALSE(DialogDriver::IsEnabled(dialog, kRound));
    // A click on the dimmed box changes nothing: it stays checked from the defaults, and OK keeps
    // RoundClock at 1.
    DialogDriver::Click(dialog, kRound);
    EXPECT_TRUE(DialogDriver::IsChecked(dialog, kRound));
    EXPECT_TRUE(DialogDriver::IsEnabled(dialog, kOnTop));
    DialogDriver::Click(dialog, IDOK);
  });
  EXPECT_EQ(RoundClock, 1);

  // Message boxes are answered yes so command 122 goes through; afterwards no clock window is left
  // and the round option is enabled again.
  AnswerMessageBoxes(IDYES);
  Command(122);
  ASSERT_EQ(ClockWindowHandle, nullptr);
  OpenSettings([&](HWND dialog) {
    EXPECT_TRUE(DialogDriver::IsEnabled(dialog, kRound));
    DialogDriver::Click(dialog, IDCANCEL);
  });
}

TEST_F(TSettingsDialogTest, OkWithoutChangesWritesAllSixKeysInOrder) {
  StartProgram();
  // No file exists before, so OK alone must write every key.
  ASSERT_FALSE(folder.Exists("config/zellwart.ini"));
  OpenSettings([&](HWND dialog) { DialogDriver::Click(dialog, IDOK); });
  EXPECT_EQ(Ini(),
            "[Settings]\nColor=1\nStartMode=1\nRoundClock=1\nAlwaysOnTop=1\nAutomatic=1\n"
            "Downtime=120\n");
  EXPECT_EQ(Settings(), "1 1 1 1 1 120");
}

TEST_F(TSettingsDialogTest, OkStoresEveryChangeAtOnceButNotTheCurrentMode) {
  StartProgram();
  OpenSettings([&](HWND dialog) {
    // Each click flips its radio pair or check box; the page down moves the time from 120 to 150.
    for (int id : {kGrey, kCountdown, kRound, kOnTop, kManual}) DialogDriver::Click(dialog, id);
    DialogDriver::Scroll(dialog, kBar, SB_PAGEDOWN);
    // Each radio pair is a group of its own: exactly one of each pair is checked.
    for (int id : {kGrey, kCountdown, kManual}) {
      EXPECT_TRUE(DialogDriver::IsChecked(dialog, id)) << id;
    }
    for (int id : {kColor, kDischarge, kRound, kOnTop, kAutomatic}) {
      EXPECT_FALSE(DialogDriver::IsChecked(dialog, id)) << id;
    }
    DialogDriver::Click(dialog, IDOK);
  });
  EXPECT_EQ(Settings(), "0 0 0 0 0 150");
  // StartMode is now 0, yet the mode in force stays Discharge.
  EXPECT_EQ(CurrentMode, Discharge);
  EXPECT_EQ(Ini(),
            "[Settings]\nColor=0\nStartMode=0\nRoundClock=0\nAlwaysOnTop=0\nAutomatic=0\n"
            "Downtime=150\n");
}

TEST_F(TSettingsDialogTest, CancelAndEscAfterChangingEverythingStoreNothing) {
  // Only two of the six keys, in another order than the program writes them, so an unchanged text
  // proves the file was not rewritten.
  const std::string ini = "[Settings]\nDowntime=45\nAutomatic=0\n";
  WriteIni(ini);
  StartProgram();
  // 0 stands for a click on Cancel.
  for (UINT leave : {0u, VK_ESCAPE}) {
    OpenSettings([&](HWND dialog) {
      for (int id : {kGrey, kCountdown, kRound, kOnTop, kAutomatic}) {
        DialogDriver::Click(dialog, id);
      }
      DialogDriver::Scroll(dialog, kBar, SB_PAGEDOWN);
      if (leave == 0) {
        DialogDriver::Click(dialog, IDCANCEL);
      } else {
        DialogDriver::PressKey(dialog, leave);
      }
    });
    // Automatic 0 and Downtime 45 come from the file, the rest are defaults.
    EXPECT_EQ(Settings(), "1 1 1 1 0 45");
    EXPECT_EQ(Ini(), ini);
  }
}

TEST_F(TSettingsDialogTest, SettingsThatCannotBeStoredSaySoAndKeepTheDialogOpen) {
  // A folder where the file should be, as a read-only configuration folder refuses it too.
  std::filesystem::create_directories(folder.File("config/zellwart.ini"));
  StartProgram();
  // The error box is answered OK.
  AnswerMessageBoxes(IDOK);
  OpenSettings([&](HWND dialog) {
    DialogDriver::Click(dialog, kGrey);
    DialogDriver::Click(dialog, IDOK);
    // Exactly one box, and its text names the file's path.
    ASSERT_EQ(platform.MessageBoxLog().size(), 1u);
    const MessageBoxRequest& box = platform.MessageBoxLog()[0];
    EXPECT_EQ(box.Caption, "Einstellungen speichern");
    EXPECT_NE(box.Text.find(folder.File("config/zellwart.ini")), std::string::npos);
    EXPECT_TRUE(IsWindow(dialog));
    // Nothing is in force that was not stored.
    EXPECT_EQ(Settings(), "1 1 1 1 1 120");
    DialogDriver::Click(dialog, IDCANCEL);
  });
  EXPECT_EQ(Settings(), "1 1 1 1 1 120");
  // Nothing but the config folder exists in the temporary folder.
  EXPECT_EQ(folder.Listing(), "config");
}

// Values typed into the file by hand: the dialog shows what OK will store.
TEST_F(TSettingsDialogTest, HandEditedValuesShowAsTheyWillBeStored) {
  // position is where the bar stands, text what the minutes label shows; "5000" puts the bar at
  // 999 and shows "5000 Minuten", and OK then stores 999.
  struct Case {
    const char* downtime;
    int position;
    const char* text;
  };
  const Case cases[] = {
      {"0", 1, "0 Minuten"},
      {"-7", 1, "-7 Minuten"},
      {"5000", 999, "5000 Minuten"},
      {"99999999999", 999, "32767 Minuten"},
  };
  for (const Case& c : cases) {
    // Color=-3 and StartMode=7 lie outside 0 and 1; they show as colour and discharge, and OK
    // stores both as 1.
    WriteIni(std::string("[Settings]\nColor=-3\nStartMode=7\n") +
             "Automatic=0\nDowntime=" + c.downtime + "\n");
    StartProgram();
    OpenSettings([&](HWND dialog) {
      EXPECT_TRUE(DialogDriver::IsChecked(dialog, kColor));
      EXPECT_TRUE(DialogDriver::IsChecked(dialog, kDischarge));
      EXPECT_EQ(DialogDriver::ScrollPosition(dialog, kBar), c.position) << c.downtime;
      EXPECT_EQ(DialogDriver::Text(dialog, kMinutes), c.text);
      DialogDriver::Click(dialog, IDOK);
    });
    EXPECT_EQ(Settings(), "1 1 1 1 0 " + std::to_string(c.position)) << c.downtime;
    // Ends the running program so the next case starts it again on its own file.
    app.reset();
  }
}

TEST_F(TSettingsDialogTest, ADowntimeOfZeroShowsItselfUntilTheFirstScroll) {
  WriteSetting("Automatic", "0");
  WriteSetting("Downtime", "0");
  StartProgram();
  OpenSettings([&](HWND dialog) {
    EXPECT_EQ(DialogDriver::Text(dialog, kMinutes), "0 Minuten");
    // From 0 a line up lands on the lowest position, 1.
    DialogDriver::Scroll(dialog, kBar, SB_LINEUP);
    EXPECT_EQ(DialogDriver::ScrollPosition(dialog, kBar), 1);
    EXPECT_EQ(DialogDriver::Text(dialog, kMinutes), "1 Minute");
    DialogDriver::Click(dialog, IDOK);
  });
  EXPECT_EQ(Downtime, 1);
  // Reads the stored value back from the file; -1 would mean the key is missing.
  EXPECT_EQ(GetPrivateProfileInt("Settings", "Downtime", -1, "zellwart.ini"), 1);
}

// The settings dialog owns its help; the list dialog's help belongs to the main window.
TEST_F(TSettingsDialogTest, HelpIsOwnedByTheSettingsDialogAndByTheMainWindowForTheList) {
  StartProgram();
  HWND settings = 0;
  OpenSettings([&](HWND dialog) {
    settings = dialog;
    // The help request is taken while the dialog stays open.
    DialogDriver::Click(dialog, IDHELP);
    // The dialog stays open and usable.
    DialogDriver::Click(dialog, kGrey);
    EXPECT_TRUE(DialogDriver::IsChecked(dialog, kGrey));
    DialogDriver::Click(dialog, IDCANCEL);
  });
  platform.SetModalHook([&](HWND dialog) {
    DialogDriver::Click(dialog, IDHELP);
    DialogDriver::Click(dialog, IDCANCEL);
  });
  Command(131);

  const auto& requests = HelpDriver::Requests();
  // One request per help click, each for context help with the opening command as its data: 141
  // owned by the settings dialog, 131 by the main window.
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].Owner, settings);
  EXPECT_EQ(requests[0].File, "zellwart.hlp");
  EXPECT_EQ(requests[0].Command, HELP_CONTEXT);
  EXPECT_EQ(requests[0].Data, 141u);
  EXPECT_EQ(requests[1].Owner, Main()->HWindow);
  EXPECT_EQ(requests[1].File, "zellwart.hlp");
  EXPECT_EQ(requests[1].Command, HELP_CONTEXT);
  EXPECT_EQ(requests[1].Data, 131u);
}

}  // namespace
