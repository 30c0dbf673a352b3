/*
 * Runs the whole program against a scripted battery. Supply and SetBatteryOverride feed readings,
 * and the platform clock moves only when the test advances it. The tests check the status bar text
 * and pixels, whether menu command 143 exists, and runs that plug changes start and stop under the
 * StartOnBattery and StopOnMains switches. They also cover the "Akku" dialog, which stores its
 * switches in the Battery section of zellwart.ini, and the remaining-time estimate with its
 * countdown timer. Each test sets its ini values with WriteBattery or WriteSetting before
 * StartProgram, so the program reads them at start.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "metrics/RemainingEstimateSource.h"
#include "platform/battery/BatteryApi.h"
#include "platform/core/Api.h"
#include "platform/menu/MenuApi.h"
#include "platform/testing/DialogDriver.h"
#include "power/BatteryOptions.h"
#include "power/BatteryText.h"
#include "power/TBatteryDialog.h"
#include "state/ProgramState.h"
#include "support/BatteryReading.h"
#include "support/ProgramFixture.h"
#include "support/WindowPixels.h"
#include "ui/TStatusBar.h"

namespace {

// Every pixel of a window's client area, row by row.
std::vector<COLORREF> Snapshot(HWND window) {
  // The size comes from the client rectangle, and pixels are collected row by row, so two
  // snapshots compare equal only when every pixel matches.
  RECT client;
  GetClientRect(window, &client);
  const WindowPixels pixels(window);
  std::vector<COLORREF> all;
  for (int y = 0; y < client.bottom; ++y) {
    for (int x = 0; x < client.right; ++x) all.push_back(pixels.At(x, y));
  }
  return all;
}

// On battery, 9.4 W drawn from 41.3 Wh: 263.6 minutes at the start.
BatteryState Draining(int minute) {
  // The energy falls by 9.4/60 Wh each minute. At minute 10 that leaves 39.73 Wh, which at 9.4 W
  // lasts 253.6 minutes, the figure the estimate tests expect.
  return LaptopBattery(false).Energy(41.3 - 9.4 / 60 * minute);
}

// The program on a machine with a battery that the test plugs and unplugs.
class BatteryRunsTest : public ProgramFixture {
 protected:
  TStatusBar* Bar() const { return Main()->GetStatusBar(); }
  std::string Ini() const { return folder.Read("config/zellwart.ini"); }

  // Runs command 143; play acts the user in the dialog and must close it.
  void OpenBatteryDialog(const std::function<void(HWND)>& play) {
    // The hook sets opened, so a command 143 that shows no modal dialog fails here instead of
    // passing silently.
    bool opened = false;
    platform.SetModalHook([&](HWND dialog) {
      opened = true;
      play(dialog);
    });
    Command(143);
    EXPECT_TRUE(opened);
  }
};

TEST_F(BatteryRunsTest, TheStatusBarAndTheMenuFollowTheBattery) {
  StartProgram();
  HMENU menu = GetMenu(Main()->HWindow);
  // GetMenuState returns 0xFFFFFFFF when no item has that command. Before any battery reading,
  // command 143 is not in the menu.
  EXPECT_EQ(GetMenuState(menu, 143, MF_BYCOMMAND), 0xFFFFFFFFu);
  const std::vector<COLORREF> before = Snapshot(Bar()->HWindow);

  Supply(LaptopBattery(false));
  EXPECT_EQ(Bar()->State(), "87 % · 9,4 W · wird ermittelt");
  EXPECT_EQ(Bar()->SectionText(), " bereit");
  EXPECT_NE(GetMenuState(menu, 143, MF_BYCOMMAND), 0xFFFFFFFFu);
  // Once a battery is known, the fourth submenu holds command 141 first and 143 second.
  HMENU options = GetSubMenu(menu, 3);
  EXPECT_EQ(GetMenuItemID(options, 0), 141u);
  EXPECT_EQ(GetMenuItemID(options, 1), 143u);
  // The text shows in a panel at the right end; the left part is as it was.
  RECT client;
  GetClientRect(Bar()->HWindow, &client);
  const WindowPixels with(Bar()->HWindow);
  EXPECT_EQ(with.FirstColumnWith(RGB(0, 0, 0), 60, 4, 150, 15), -1);
  EXPECT_GT(with.FirstColumnWith(RGB(0, 0, 0), 150, 4, client.right - 4, 15), 150);

  Supply(LaptopBattery(true));
  EXPECT_EQ(Bar()->State(), "Netz · 87 % · 9,4 W · wird ermittelt");

  // The battery gone (or its source): the bar and the menu are as they were at start.
  Supply(std::nullopt);
  EXPECT_EQ(Bar()->State(), "");
  EXPECT_EQ(GetMenuState(menu, 143, MF_BYCOMMAND), 0xFFFFFFFFu);
  EXPECT_TRUE(Snapshot(Bar()->HWindow) == before);
}

TEST_F(BatteryRunsTest, UnpluggingStartsARunAndTheMainsStopsItWithoutAQuestion) {
  WriteBattery("StartOnBattery", "1");
  WriteBattery("StopOnMains", "1");
  StartProgram();
  Supply(LaptopBattery(true));
  EXPECT_FALSE(Running());

  Supply(LaptopBattery(false));
  ASSERT_TRUE(Running());
  EXPECT_NE(ClockWindowHandle, nullptr);
  // One second past five minutes, so at least one minute record has been written.
  platform.AdvanceSeconds(5 * 60 + 1);
  EXPECT_TRUE(folder.Exists("dischrge.txt"));

  Supply(LaptopBattery(true));
  EXPECT_FALSE(Running());
  EXPECT_EQ(ClockWindowHandle, nullptr);
  // A stop because the mains is back asks nothing, so no message box was shown.
  EXPECT_TRUE(platform.MessageBoxLog().empty());
  EXPECT_EQ(RunLogEntries(), std::vector<std::string>{"5@16.12.126"});
}

// A run's minute record fails, and while its file error is still unanswered the mains comes
// back and goes again: the new run records its minutes, and the answer ends nothing of it.
TEST_F(BatteryRunsTest, ARunStartedUnderAnOldFileErrorRecordsAndOutlivesTheAnswer) {
  WriteBattery("StartOnBattery", "1");
  WriteBattery("StopOnMains", "1");
  WriteSetting("StartMode", "1");
  StartProgram();
  Supply(LaptopBattery(true));
  platform.AdvanceSeconds(10);
  Supply(LaptopBattery(false));
  platform.AdvanceSeconds(10);
  ASSERT_TRUE(Running());
  // Writes to the minute file fail from the first byte, so the next minute record raises the file
  // error box.
  platform.SetWriteFaultAfterBytes(0, folder.File("dischrge.txt"));
  int errors = 0;
  // errors is counted only for boxes with this caption, and only the first such box plays the
  // mains coming and going. Every other box is just confirmed.
  platform.SetMessageBoxResponder([&](const MessageBoxRequest& box) {
    if (box.Caption != "Minutendatei schreiben" || ++errors > 1) return IDOK;
    Supply(LaptopBattery(true));
    platform.AdvanceSeconds(10);
    EXPECT_FALSE(Running());
    Supply(LaptopBattery(false));
    platform.AdvanceSeconds(10);
    EXPECT_TRUE(Running());
    platform.AdvanceSeconds(2 * 60);
    EXPECT_EQ(folder.Read("dischrge.txt"), "1\r\n2\r\n16.12.126\r\n");
    return IDOK;
  });
  platform.AdvanceSeconds(60);
  // Exactly one file error box appeared, so the new run's own minute records did not fail.
  ASSERT_EQ(errors, 1);
  EXPECT_TRUE(Running());
  platform.AdvanceSeconds(60);
  // One more minute moves the new run's count from 2 to 3. The answer to the old error stopped
  // nothing.
  EXPECT_EQ(folder.Read("dischrge.txt"), "1\r\n3\r\n16.12.126\r\n");
}

// A plug that flaps makes no runs: a change counts once it has held for a few seconds.
TEST_F(BatteryRunsTest, FlappingMainsStartsNoRunAndAHeldChangeDoes) {
  WriteBattery("StartOnBattery", "1");
  WriteBattery("StopOnMains", "1");
  StartProgram();
  Supply(LaptopBattery(true));
  // Sixty changes, each held for 100 to 499 steps of Advance (100 + (flap*37) % 400; flap 1 gives
  // 137), never long enough to count.
  for (int flap = 0; flap < 60; ++flap) {
    SetBatteryOverride(LaptopBattery(flap % 2 == 1));
    platform.ProcessMessages();
    platform.Advance(100 + (flap * 37) % 400);
    EXPECT_FALSE(Running());
  }
  SetBatteryOverride(LaptopBattery(true));
  platform.AdvanceSeconds(10);
  EXPECT_FALSE(Running());
  EXPECT_FALSE(folder.Exists("dischrge.txt"));
  // Unplugged for good: the run starts once the change has held, and the mains ends it the same
  // way.
  SetBatteryOverride(LaptopBattery(false));
  platform.ProcessMessages();
  // 2000 steps are too short and 3500 are enough, so the hold needed lies between the two.
  platform.Advance(2000);
  EXPECT_FALSE(Running());
  platform.Advance(1500);
  EXPECT_TRUE(Running());
  SetBatteryOverride(LaptopBattery(true));
  platform.ProcessMessages();
  // The mains holds for only 500 steps before the battery comes back, so the run goes on.
  platform.Advance(500);
  SetBatteryOverride(LaptopBattery(false));  // a short wobble back does not count
  platform.ProcessMessages();
  platform.AdvanceSeconds(10);
  EXPECT_TRUE(Running());
  Supply(LaptopBattery(true));
  EXPECT_FALSE(Running());
}

TEST_F(BatteryRunsTest, OnlyAChangeOfTheSupplyCountsAndOnlyWhenSwitchedOn) {
  // Started on battery: no run of its own accord.
  WriteBattery("StartOnBattery", "1");
  StartProgram();
  Supply(LaptopBattery(false));
  EXPECT_FALSE(Running());
  // A run started by hand goes on when the mains comes back, as long as stopping is off.
  Command(121);
  ASSERT_TRUE(Running());
  Supply(LaptopBattery(true));
  EXPECT_TRUE(Running());
  // Unplugged again with a run going: it stays the one run.
  Supply(LaptopBattery(false));
  EXPECT_TRUE(Running());
}

TEST_F(BatteryRunsTest, WithTheSwitchesOffThePlugChangesNothing) {
  StartProgram();
  Supply(LaptopBattery(true));
  Supply(LaptopBattery(false));
  EXPECT_FALSE(Running());
  Command(121);
  Supply(LaptopBattery(true));
  EXPECT_TRUE(Running());
}

TEST_F(BatteryRunsTest, TheDialogShowsTheBatteryLiveAndOkStoresTheSwitchesInTheirOwnSection) {
  WriteSetting("Downtime", "77");
  StartProgram();
  Supply(LaptopBattery(true));
  const std::string settingsBefore = Ini();
  OpenBatteryDialog([&](HWND dialog) {
    EXPECT_EQ(DialogDriver::Caption(dialog), "Akku");
    // While the dialog is open, the status bar section shows its description. After it closes, the
    // section reverts to " bereit".
    EXPECT_EQ(Bar()->SectionText(), "zeigt den Akku; startet und stoppt Entleerungen von selbst");
    EXPECT_FALSE(DialogDriver::IsChecked(dialog, TBatteryDialog::kStartOnBattery));
    EXPECT_FALSE(DialogDriver::IsChecked(dialog, TBatteryDialog::kStopOnMains));
    EXPECT_EQ(DialogDriver::Text(dialog, TBatteryDialog::kStateText),
              "am Netz · lädt · 87 % · 41,3 Wh · 9,4 W");
    EXPECT_EQ(DialogDriver::Text(dialog, TBatteryDialog::kWearText),
              "Kapazität 47,5 von 50,0 Wh (95 %) · 312 Ladezyklen");
    EXPECT_EQ(DialogDriver::Text(dialog, TBatteryDialog::kTimeText), "Restzeit wird ermittelt");
    // The state line changes while the dialog is open, without reopening it.
    Supply(LaptopBattery(false));
    EXPECT_EQ(DialogDriver::Text(dialog, TBatteryDialog::kStateText),
              "vom Akku · entlädt · 87 % · 41,3 Wh · 9,4 W");
    DialogDriver::Click(dialog, TBatteryDialog::kStartOnBattery);
    DialogDriver::Click(dialog, TBatteryDialog::kStopOnMains);
    DialogDriver::Click(dialog, TBatteryDialog::kCountdownFromEstimate);
    DialogDriver::Click(dialog, IDOK);
  });
  EXPECT_EQ(Bar()->SectionText(), " bereit");
  EXPECT_EQ(StartOnBattery, 1);
  EXPECT_EQ(StopOnMains, 1);
  EXPECT_EQ(GetPrivateProfileInt("Battery", "StartOnBattery", 0, "zellwart.ini"), 1);
  EXPECT_EQ(GetPrivateProfileInt("Battery", "StopOnMains", 0, "zellwart.ini"), 1);
  EXPECT_EQ(CountdownFromEstimate, 1);
  EXPECT_EQ(GetPrivateProfileInt("Battery", "CountdownFromEstimate", 0, "zellwart.ini"), 1);
  EXPECT_EQ(Ini().substr(0, settingsBefore.size()), settingsBefore);
  EXPECT_EQ(GetPrivateProfileInt("Settings", "Downtime", 0, "zellwart.ini"), 77);
}

TEST_F(BatteryRunsTest, TheDialogSetsTheShortestAutomaticRunKept) {
  WriteBattery("MinimumMinutes", "75");  // beyond the bar: taken to its end
  StartProgram();
  Supply(LaptopBattery(true));
  // 75 is beyond the bar's end, so it is taken as 60.
  EXPECT_EQ(MinimumMinutes, 60);
  OpenBatteryDialog([&](HWND dialog) {
    EXPECT_EQ(DialogDriver::Text(dialog, TBatteryDialog::kMinimumText), "60 Minuten");
    DialogDriver::Scroll(dialog, TBatteryDialog::kMinimumBar, SB_THUMBPOSITION, 3);
    EXPECT_EQ(DialogDriver::Text(dialog, TBatteryDialog::kMinimumText), "3 Minuten");
    // One minute uses the singular word.
    DialogDriver::Scroll(dialog, TBatteryDialog::kMinimumBar, SB_THUMBPOSITION, 1);
    EXPECT_EQ(DialogDriver::Text(dialog, TBatteryDialog::kMinimumText), "1 Minute");
    // Set back to 3 before OK, so 3 is what is stored.
    DialogDriver::Scroll(dialog, TBatteryDialog::kMinimumBar, SB_THUMBPOSITION, 3);
    DialogDriver::Click(dialog, IDOK);
  });
  EXPECT_EQ(MinimumMinutes, 3);
  EXPECT_EQ(GetPrivateProfileInt("Battery", "MinimumMinutes", 0, "zellwart.ini"), 3);
}

TEST_F(BatteryRunsTest, CancelStoresNothing) {
  WriteBattery("StopOnMains", "1");
  StartProgram();
  Supply(LaptopBattery(true));
  const std::string before = Ini();
  OpenBatteryDialog([&](HWND dialog) {
    EXPECT_TRUE(DialogDriver::IsChecked(dialog, TBatteryDialog::kStopOnMains));
    // Both switches are toggled before Cancel. The globals keep their old values and the ini file
    // is byte for byte the same.
    DialogDriver::Click(dialog, TBatteryDialog::kStopOnMains);
    DialogDriver::Click(dialog, TBatteryDialog::kStartOnBattery);
    DialogDriver::Click(dialog, IDCANCEL);
  });
  EXPECT_EQ(StartOnBattery, 0);
  EXPECT_EQ(StopOnMains, 1);
  EXPECT_EQ(Ini(), before);
}

TEST_F(BatteryRunsTest, TheDialogChoosesTheLoadOfADischargeAndItsTarget) {
  // A target typed into the file beyond the range is taken to its nearest end.
  WriteBattery("LoadWatts", "99");
  StartProgram();
  Supply(LaptopBattery(true));
  // 99 is beyond the range and is taken to its end, 60.
  EXPECT_EQ(LoadWatts, 60);
  OpenBatteryDialog([&](HWND dialog) {
    EXPECT_TRUE(DialogDriver::IsChecked(dialog, TBatteryDialog::kPictures));
    // The watts bar is disabled while "Bilder" (kPictures) is chosen, and choosing kSteady enables
    // it.
    EXPECT_FALSE(DialogDriver::IsEnabled(dialog, TBatteryDialog::kWattsBar));
    EXPECT_EQ(DialogDriver::Text(dialog, TBatteryDialog::kWattsText), "60 W");
    DialogDriver::Click(dialog, TBatteryDialog::kSteady);
    EXPECT_TRUE(DialogDriver::IsEnabled(dialog, TBatteryDialog::kWattsBar));
    DialogDriver::Scroll(dialog, TBatteryDialog::kWattsBar, SB_THUMBPOSITION, 14);
    EXPECT_EQ(DialogDriver::Text(dialog, TBatteryDialog::kWattsText), "14 W");
    DialogDriver::Click(dialog, IDOK);
  });
  EXPECT_EQ(SteadyLoad, 1);
  EXPECT_EQ(LoadWatts, 14);
  EXPECT_EQ(GetPrivateProfileInt("Battery", "SteadyLoad", 0, "zellwart.ini"), 1);
  EXPECT_EQ(GetPrivateProfileInt("Battery", "LoadWatts", 0, "zellwart.ini"), 14);
}

TEST_F(BatteryRunsTest, TheRemainingTimeIsWorkedOutThenCountsDownBetweenReadings) {
  StartProgram();
  Supply(Draining(0));
  for (int minute = 1; minute <= 10; ++minute) {
    platform.AdvanceSeconds(60);
    ReadBattery(Draining(minute));
  }
  const RemainingEstimate left = Main()->GetRemainingTime().Shown();
  ASSERT_EQ(left.Kind, EstimateKind::ToEmpty);
  // Ten minutes of readings from Draining give 253.6 minutes. The tolerance of 5 allows for how
  // the estimate is worked out.
  EXPECT_NEAR(left.Minutes, 253.6, 5);
  EXPECT_EQ(Bar()->State(), "87 % · 9,4 W · " + HoursText(left.Minutes));
  OpenBatteryDialog([&](HWND dialog) {
    EXPECT_EQ(DialogDriver::Text(dialog, TBatteryDialog::kTimeText),
              "Restzeit " + HoursText(left.Minutes));
    DialogDriver::Click(dialog, IDCANCEL);
  });

  // The battery says nothing new for five minutes: the figure goes on counting.
  platform.AdvanceSeconds(300);
  EXPECT_NEAR(Main()->GetRemainingTime().Shown().Minutes, left.Minutes - 5, 1);
  EXPECT_EQ(Bar()->State(),
            "87 % · 9,4 W · " + HoursText(Main()->GetRemainingTime().Shown().Minutes));
}

TEST_F(BatteryRunsTest, OnlyARemainingTimeThatCountsKeepsATimer) {
  StartProgram();
  // The estimate's timer is the main window's timer 1; taking it away says whether it ran.
  const auto estimateTimerRan = [&] { return KillTimer(Main()->HWindow, 1) != FALSE; };
  // A full battery on mains drawing 0 W has no estimate, so no timer runs. The next, charging
  // reading starts one.
  Supply(LaptopBattery(true).Status(BatteryStatus::Full).Percent(100).Power(0.0));
  EXPECT_EQ(Main()->GetRemainingTime().Shown().Kind, EstimateKind::None);
  EXPECT_FALSE(estimateTimerRan());
  Supply(LaptopBattery(true));
  EXPECT_TRUE(estimateTimerRan());
}

// option is written to the CountdownFromEstimate key. minutesOnBattery is how many minutes of
// readings come before the run starts. fromEstimate says whether the countdown should take the
// estimate.
struct EstimateCase {
  const char* name;
  const char* option;
  int minutesOnBattery;
  bool fromEstimate;
};

class CountdownFromEstimateTest : public BatteryRunsTest,
                                  public ::testing::WithParamInterface<EstimateCase> {};

// With only one minute of readings, the estimate is not yet a time to empty, so even with the
// option on the countdown stays at 300.
TEST_P(CountdownFromEstimateTest, ACountdownTakesTheRemainingTimeOnlyWhenAskedAndKnown) {
  WriteBattery("CountdownFromEstimate", GetParam().option);
  WriteSetting("StartMode", "0");
  StartProgram();
  Supply(Draining(0));
  for (int minute = 1; minute <= GetParam().minutesOnBattery; ++minute) {
    platform.AdvanceSeconds(60);
    ReadBattery(Draining(minute));
  }
  Command(121);
  ASSERT_TRUE(Running());
  const RemainingEstimate left = Main()->GetRemainingTime().Shown();
  // Without a log the automatic time is 300 minutes.
  EXPECT_EQ(CountdownMinutes, GetParam().fromEstimate ? left.Minutes : 300);
}

INSTANTIATE_TEST_SUITE_P(Cases, CountdownFromEstimateTest,
                         ::testing::Values(EstimateCase{"OptionOff", "0", 10, false},
                                           EstimateCase{"TimeStillWorkedOut", "1", 1, false},
                                           EstimateCase{"OptionOn", "1", 10, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BatteryRunsTest, TheExportedRemainingTimeIsTheShownTimeToEmptyOnceWorkedOut) {
  StartProgram();
  Supply(Draining(0));
  // A single reading gives no exported value yet.
  EXPECT_FALSE(RemainingEstimateMinutes().has_value());
  for (int minute = 1; minute <= 10; ++minute) {
    platform.AdvanceSeconds(60);
    Supply(Draining(minute));
  }
  const RemainingEstimate left = Main()->GetRemainingTime().Shown();
  ASSERT_EQ(left.Kind, EstimateKind::ToEmpty);
  // The exported value equals the minutes the status bar shows, not a separate figure.
  EXPECT_EQ(RemainingEstimateMinutes(), std::optional<double>(left.Minutes));
}

}  // namespace
