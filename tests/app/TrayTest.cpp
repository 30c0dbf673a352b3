/*
 * Tests the tray icon and the hiding of the main window for a laptop in discharge mode, using the
 * test platform's fake battery and tray. The icon's tooltip, charge level and menu follow the
 * battery and the run, and its start/stop slot changes command as a run starts. With StayInTray
 * set, closing hides the window when a tray exists and minimises it when none does, while the run
 * and its stop on mains go on. A tray that appears later gets the icon at once, and a posted show
 * request brings a hidden window back.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "commands/CommandIds.h"
#include "display/TClockWindow.h"
#include "platform/battery/BatteryApi.h"
#include "platform/context/Api.h"
#include "platform/instance/InstanceApi.h"
#include "platform/menu/MenuApi.h"
#include "platform/window/WindowApi.h"
#include "power/BatteryText.h"
#include "state/ProgramState.h"
#include "support/BatteryReading.h"
#include "support/ProgramFixture.h"

namespace {

// The program on a laptop, in discharge mode, with the tray option as the test sets it.
class TrayTest : public ProgramFixture {
 protected:
  TrayTest() {
    // StartMode 1 is discharge; LaptopBattery(true) is on mains and charging.
    WriteSetting("StartMode", "1");
    SetBatteryOverride(LaptopBattery(true));
  }

  const TrayIcon& Icon() const { return *platform.ShownTrayIcon(); }
  std::string ClockMenuText(UINT id) const {
    char text[64] = "";
    // The clock window's system menu carries the show/hide item, whose text follows the main
    // window's visibility.
    GetMenuString(GetSystemMenu(ClockWindowHandle, FALSE), id, text, sizeof text, MF_BYCOMMAND);
    return text;
  }
};

TEST_F(TrayTest, TheIconTellsTheBatteryAndTheRunAndItsMenuOffersTheCurrentCommand) {
  WriteBattery("StayInTray", "1");
  platform.SetTrayAvailable(true);
  StartProgram();
  ASSERT_TRUE(platform.ShownTrayIcon());
  // The battery's state with its remaining time; the icon draws the charge (87 %) in steps.
  const RemainingEstimate left = Main()->GetRemainingTime().Shown();
  EXPECT_EQ(Icon().ToolTip, "Zellwart\n" + BatteryStatusText(LaptopBattery(true), left));
  // The 87 % charge is drawn as 90.
  EXPECT_EQ(Icon().ChargeLevel, 90);
  EXPECT_TRUE(Icon().Charging);
  const std::vector<TrayMenuItem> idle = {
      {CM_SHOWMAINWINDOW, "Zellwart zeigen"}, {CM_START, "Start"}, {CM_EXIT, "Beenden"}};
  EXPECT_EQ(Icon().Items, idle);
  EXPECT_EQ(Icon().ClickCommand, CM_SHOWMAINWINDOW);

  // Items[1] is the run's slot: Start while idle, Stop once running.
  Command(Icon().Items[1].Command);
  ASSERT_TRUE(Running());
  EXPECT_EQ(Icon().Items[1], (TrayMenuItem{CM_STOP, "Stop"}));
  platform.Advance(2 * 60 * 1000);
  // After two minutes, the tooltip adds the run's elapsed time as 00:02.
  EXPECT_EQ(Icon().ToolTip,
            "Zellwart\n" +
                BatteryStatusText(LaptopBattery(true), Main()->GetRemainingTime().Shown()) +
                "\nEntladung läuft seit 00:02");

  // Stop asks as the toolbar's button does.
  AnswerMessageBoxes(IDNO);
  Command(Icon().Items[1].Command);
  EXPECT_TRUE(Running());
  ASSERT_EQ(platform.MessageBoxLog().size(), 1u);
  EXPECT_EQ(platform.MessageBoxLog()[0].Caption, "Entladung stoppen");
}

TEST_F(TrayTest, ClosingHidesTheWindowWhileTheRunGoesOnAndTheMainsStillStopsIt) {
  WriteBattery("StayInTray", "1");
  WriteBattery("StopOnMains", "1");
  platform.SetTrayAvailable(true);
  StartProgram();
  Command(CM_START);
  SendMessage(Main()->HWindow, WM_CLOSE, 0, 0);
  platform.ProcessMessages();
  ASSERT_NE(app->MainWindow, nullptr);
  EXPECT_FALSE(IsWindowVisible(Main()->HWindow));
  EXPECT_EQ(ClockMenuText(SC_SHOWMAIN), "Hauptfenster zeigen");

  platform.Advance(3 * 60 * 1000);
  // Leaving the mains and coming back stops the run, as StopOnMains asks, without any question;
  // the log then holds the one run of 3 minutes.
  Supply(LaptopBattery(false));
  Supply(LaptopBattery(true));
  EXPECT_FALSE(Running());
  EXPECT_EQ(folder.Read("dischrge.txt"), "1\r\n3\r\n16.12.126\r\n");
  EXPECT_TRUE(platform.MessageBoxLog().empty());

  // ClickCommand brings the hidden window back.
  Command(Icon().ClickCommand);
  EXPECT_TRUE(IsWindowVisible(Main()->HWindow));
  // "Beenden" ends the program.
  Command(CM_EXIT);
  EXPECT_EQ(app->MainWindow, nullptr);
}

TEST_F(TrayTest, WithoutTheOptionThereIsNoIconAndClosingEndsTheProgram) {
  platform.SetTrayAvailable(true);
  StartProgram();
  EXPECT_FALSE(platform.ShownTrayIcon());
  SendMessage(Main()->HWindow, WM_CLOSE, 0, 0);
  platform.ProcessMessages();
  EXPECT_EQ(app->MainWindow, nullptr);
}

TEST_F(TrayTest, WithoutATrayClosingMinimisesAndATrayThatComesLaterGetsTheIcon) {
  WriteBattery("StayInTray", "1");
  StartProgram();
  EXPECT_FALSE(platform.ShownTrayIcon());
  // Asked to stay in the background: without a tray the task bar keeps it.
  SendMessage(Main()->HWindow, WM_CLOSE, 0, 0);
  platform.ProcessMessages();
  ASSERT_NE(app->MainWindow, nullptr);
  EXPECT_TRUE(IsIconic(Main()->HWindow));

  // The panel starts after the program (as at login): the icon comes at once.
  platform.SetTrayAvailable(true);
  ASSERT_TRUE(platform.ShownTrayIcon());
  EXPECT_EQ(Icon().Items.front().Text, "Zellwart zeigen");
  // Restored, the window now hides on close, because a tray exists.
  ShowWindow(Main()->HWindow, SW_RESTORE);
  SendMessage(Main()->HWindow, WM_CLOSE, 0, 0);
  platform.ProcessMessages();
  EXPECT_FALSE(IsWindowVisible(Main()->HWindow));
  Command(CM_EXIT);
  EXPECT_EQ(app->MainWindow, nullptr);
}

TEST_F(TrayTest, ARequestFromASecondStartBringsTheHiddenWindowBack) {
  StartProgram();
  Command(CM_START);
  Command(CM_HIDEMAINWINDOW);
  ASSERT_FALSE(IsWindowVisible(Main()->HWindow));

  // Posted as a second start would post it: handling it shows the window, switches the clock menu
  // item to hiding, and leaves the run going.
  PostMessage(Main()->HWindow, WM_SHOWREQUEST, 0, 0);
  platform.ProcessMessages();
  EXPECT_TRUE(IsWindowVisible(Main()->HWindow));
  EXPECT_EQ(ClockMenuText(SC_HIDEMAIN), "Hauptfenster verbergen");
  EXPECT_TRUE(Running());
}

}  // namespace
