#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/battery/BatteryApi.h"
#include "platform/core/Api.h"
#include "platform/menu/MenuApi.h"
#include "platform/testing/DialogDriver.h"
#include "power/BatteryOptions.h"
#include "state/ProgramState.h"
#include "support/BatteryReading.h"
#include "support/ProgramFixture.h"
#include "support/WindowPixels.h"
#include "ui/TStatusBar.h"

namespace {

constexpr int kStartOnBattery = 1401;
constexpr int kStopOnMains = 1402;
constexpr int kStateText = 1403;
constexpr int kWearText = 1404;
constexpr int kMinimumBar = 1405;
constexpr int kMinimumText = 1406;

// Every pixel of a window's client area, row by row.
std::vector<COLORREF> Snapshot(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  const WindowPixels pixels(window);
  std::vector<COLORREF> all;
  for (int y = 0; y < client.bottom; ++y) {
    for (int x = 0; x < client.right; ++x) all.push_back(pixels.At(x, y));
  }
  return all;
}

BatteryState Battery(bool onMains) {
  return BatteryReading()
      .OnMains(onMains)
      .Percent(87)
      .Energy(41.3)
      .Full(47.5)
      .Design(50)
      .Power(9.4)
      .Cycles(312);
}

// The program on a machine with a battery that the test plugs and unplugs.
class BatteryRunsTest : public ProgramFixture {
 protected:
  ~BatteryRunsTest() override { SetBatteryOverride(std::nullopt); }

  void Supply(std::optional<BatteryState> state) {
    SetBatteryOverride(std::move(state));
    platform.ProcessMessages();
  }
  void WriteBattery(const char* key, const char* value) {
    WritePrivateProfileString("Battery", key, value, "zellwart.ini");
  }
  bool Running() const { return Main()->GetStopwatch().IsRunning(); }
  TStatusBar* Bar() const { return Main()->GetStatusBar(); }
  std::string Ini() const { return folder.Read("config/zellwart.ini"); }

  // Runs command 143; play acts the user in the dialog and must close it.
  void OpenBatteryDialog(const std::function<void(HWND)>& play) {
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
  EXPECT_EQ(GetMenuState(menu, 143, MF_BYCOMMAND), 0xFFFFFFFFu);
  const std::vector<COLORREF> before = Snapshot(Bar()->HWindow);

  Supply(Battery(false));
  EXPECT_EQ(Bar()->State(), "87 % · 9,4 W");
  EXPECT_EQ(Bar()->SectionText(), " bereit");
  EXPECT_NE(GetMenuState(menu, 143, MF_BYCOMMAND), 0xFFFFFFFFu);
  HMENU options = GetSubMenu(menu, 3);
  EXPECT_EQ(GetMenuItemID(options, 0), 141u);
  EXPECT_EQ(GetMenuItemID(options, 1), 143u);
  // The text shows in a panel at the right end; the left part is as it was.
  RECT client;
  GetClientRect(Bar()->HWindow, &client);
  const WindowPixels with(Bar()->HWindow);
  EXPECT_EQ(with.FirstColumnWith(RGB(0, 0, 0), 60, 4, 200, 15), -1);
  EXPECT_GT(with.FirstColumnWith(RGB(0, 0, 0), 200, 4, client.right - 4, 15), 200);

  Supply(Battery(true));
  EXPECT_EQ(Bar()->State(), "Netz · 87 % · 9,4 W");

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
  Supply(Battery(true));
  EXPECT_FALSE(Running());

  Supply(Battery(false));
  ASSERT_TRUE(Running());
  EXPECT_NE(ClockWindowHandle, nullptr);
  platform.AdvanceSeconds(5 * 60 + 1);
  EXPECT_TRUE(folder.Exists("dischrge.txt"));

  Supply(Battery(true));
  EXPECT_FALSE(Running());
  EXPECT_EQ(ClockWindowHandle, nullptr);
  EXPECT_TRUE(platform.MessageBoxLog().empty());
  EXPECT_EQ(RunLogEntries(), std::vector<std::string>{"5@16.12.126"});
}

TEST_F(BatteryRunsTest, OnlyAChangeOfTheSupplyCountsAndOnlyWhenSwitchedOn) {
  // Started on battery: no run of its own accord.
  WriteBattery("StartOnBattery", "1");
  StartProgram();
  Supply(Battery(false));
  EXPECT_FALSE(Running());
  // A run started by hand goes on when the mains comes back, as long as stopping is off.
  Command(121);
  ASSERT_TRUE(Running());
  Supply(Battery(true));
  EXPECT_TRUE(Running());
  // Unplugged again with a run going: it stays the one run.
  Supply(Battery(false));
  EXPECT_TRUE(Running());
}

TEST_F(BatteryRunsTest, WithTheSwitchesOffThePlugChangesNothing) {
  StartProgram();
  Supply(Battery(true));
  Supply(Battery(false));
  EXPECT_FALSE(Running());
  Command(121);
  Supply(Battery(true));
  EXPECT_TRUE(Running());
}

TEST_F(BatteryRunsTest, TheDialogShowsTheBatteryLiveAndOkStoresTheSwitchesInTheirOwnSection) {
  WriteSetting("Downtime", "77");
  StartProgram();
  Supply(Battery(true));
  const std::string settingsBefore = Ini();
  OpenBatteryDialog([&](HWND dialog) {
    EXPECT_EQ(DialogDriver::Caption(dialog), "Akku");
    EXPECT_EQ(Bar()->SectionText(),
              "zeigt den Akku und lässt Entleerungen von selbst starten und stoppen");
    EXPECT_FALSE(DialogDriver::IsChecked(dialog, kStartOnBattery));
    EXPECT_FALSE(DialogDriver::IsChecked(dialog, kStopOnMains));
    EXPECT_EQ(DialogDriver::Text(dialog, kStateText), "am Netz · lädt · 87 % · 41,3 Wh · 9,4 W");
    EXPECT_EQ(DialogDriver::Text(dialog, kWearText),
              "voll 47,5 von 50,0 Wh (95 %) · 312 Ladezyklen");
    Supply(Battery(false));
    EXPECT_EQ(DialogDriver::Text(dialog, kStateText),
              "vom Akku · entlädt · 87 % · 41,3 Wh · 9,4 W");
    DialogDriver::Click(dialog, kStartOnBattery);
    DialogDriver::Click(dialog, kStopOnMains);
    DialogDriver::Click(dialog, IDOK);
  });
  EXPECT_EQ(Bar()->SectionText(), " bereit");
  EXPECT_EQ(StartOnBattery, 1);
  EXPECT_EQ(StopOnMains, 1);
  EXPECT_EQ(GetPrivateProfileInt("Battery", "StartOnBattery", 0, "zellwart.ini"), 1);
  EXPECT_EQ(GetPrivateProfileInt("Battery", "StopOnMains", 0, "zellwart.ini"), 1);
  EXPECT_EQ(Ini().substr(0, settingsBefore.size()), settingsBefore);
  EXPECT_EQ(GetPrivateProfileInt("Settings", "Downtime", 0, "zellwart.ini"), 77);
}

TEST_F(BatteryRunsTest, TheDialogSetsTheShortestAutomaticRunKept) {
  WriteBattery("MinimumMinutes", "75");  // beyond the bar: taken to its end
  StartProgram();
  Supply(Battery(true));
  EXPECT_EQ(MinimumMinutes, 60);
  OpenBatteryDialog([&](HWND dialog) {
    EXPECT_EQ(DialogDriver::Text(dialog, kMinimumText), "60 Minuten");
    DialogDriver::Scroll(dialog, kMinimumBar, SB_THUMBPOSITION, 3);
    EXPECT_EQ(DialogDriver::Text(dialog, kMinimumText), "3 Minuten");
    DialogDriver::Click(dialog, IDOK);
  });
  EXPECT_EQ(MinimumMinutes, 3);
  EXPECT_EQ(GetPrivateProfileInt("Battery", "MinimumMinutes", 0, "zellwart.ini"), 3);
}

TEST_F(BatteryRunsTest, CancelStoresNothing) {
  WriteBattery("StopOnMains", "1");
  StartProgram();
  Supply(Battery(true));
  const std::string before = Ini();
  OpenBatteryDialog([&](HWND dialog) {
    EXPECT_TRUE(DialogDriver::IsChecked(dialog, kStopOnMains));
    DialogDriver::Click(dialog, kStopOnMains);
    DialogDriver::Click(dialog, kStartOnBattery);
    DialogDriver::Click(dialog, IDCANCEL);
  });
  EXPECT_EQ(StartOnBattery, 0);
  EXPECT_EQ(StopOnMains, 1);
  EXPECT_EQ(Ini(), before);
}

}  // namespace
