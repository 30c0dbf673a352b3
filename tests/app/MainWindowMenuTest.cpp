/*
 * Drives the main window's menus through MenuDriver and raw WM_MENUSELECT messages, then checks
 * what the status bar shows. Each test starts the program through ProgramFixture. It then reads
 * the bar's mode, its hint and its section text. The mode is 1 while a menu is browsed and 0 once
 * it closes, when the ready text " bereit" returns. The menu state at start is compared per start
 * mode as a described string, together with the toolbar buttons that are enabled. The remaining
 * tests cover pull-down hints, separators, the system menu, and the hint shown while a chosen
 * command is still working.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/TMainWindow.h"
#include "platform/context/Api.h"
#include "platform/menu/MenuApi.h"
#include "platform/testing/MenuDriver.h"
#include "support/ProgramFixture.h"
#include "support/WindowPixels.h"
#include "ui/TStatusBar.h"
#include "ui/TToolBar.h"
#include "ui/TToolItem.h"

namespace {

class MainWindowMenuTest : public ProgramFixture {
 protected:
  HWND Window() const { return Main()->HWindow; }
  TStatusBar* Bar() const { return Main()->GetStatusBar(); }
  // Builds the selection as the handler reads it: the item goes in wParam, and lParam carries the
  // flags in its low word and the menu handle, cut to 16 bits, in its high word.
  void MenuSelect(WPARAM item, WORD flags, HMENU menu) {
    SendMessage(Window(), WM_MENUSELECT, item,
                MAKELONG(flags, static_cast<WORD>(reinterpret_cast<std::uintptr_t>(menu))));
  }
};

// One start mode as the settings file holds it, paired with the menu bar that MenuDriver::Describe
// must then report.
struct StartCase {
  const char* startMode;
  const char* menu;
};

class MenuAtStartTest : public MainWindowMenuTest,
                        public ::testing::WithParamInterface<StartCase> {};

TEST_P(MenuAtStartTest, TheStartModeIsCheckedAndGrayedAndTheBarIsReady) {
  WriteSetting("StartMode", GetParam().startMode);
  StartProgram();
  EXPECT_EQ(MenuDriver::Describe(Window()), GetParam().menu);
  // StartMode "0" is countdown, whose item is 111; any other value picks 112, matching where the
  // (grayed,checked) marks sit in the described menus.
  const UINT modeItem = std::string(GetParam().startMode) == "0" ? 111 : 112;
  const UINT otherItem = modeItem == 111 ? 112 : 111;
  HMENU menu = GetMenu(Window());
  EXPECT_EQ(GetMenuState(menu, modeItem, MF_BYCOMMAND), MF_GRAYED | MF_CHECKED);
  EXPECT_EQ(GetMenuState(menu, otherItem, MF_BYCOMMAND), MF_ENABLED | MF_UNCHECKED);

  // Mode 0 with the ready text is the idle bar that the browsing tests later return to.
  EXPECT_EQ(Bar()->GetMode(), 0);
  EXPECT_EQ(Bar()->SectionText(), " bereit");
  const TToolBar* toolBar = Main()->GetToolBar();
  std::string enabled;
  for (int i = 0; i < toolBar->Items.GetItemsInContainer(); ++i) {
    const auto& item = static_cast<const TToolItem&>(toolBar->Items[i]);
    enabled += std::to_string(item.CommandId) + (item.Enabled ? "+ " : "- ");
  }
  // Only 122, the stop button, is off before a run starts, just as St&op is grayed in the menu.
  EXPECT_EQ(enabled, "119+ 121+ 122- 131+ 132+ 141+ ");
}

INSTANTIATE_TEST_SUITE_P(
    BothModes, MenuAtStartTest,
    ::testing::Values(
        StartCase{
            "0",
            "&Modus[&Countdown(grayed,checked)|&Entladung|-|&Beenden]"
            "&Entleerung[St&art|St&op(grayed)]&Log[&Liste|&Grafik|&Statistik...|E&xportieren...]"
            "&Optionen[&Einstellungen|-|&Hauptfenster verbergen(grayed)]"
            "&Hilfe[&Inhalt|&über...]"},
        StartCase{
            "1",
            "&Modus[&Countdown|&Entladung(grayed,checked)|-|&Beenden]"
            "&Entleerung[St&art|St&op(grayed)]&Log[&Liste|&Grafik|&Statistik...|E&xportieren...]"
            "&Optionen[&Einstellungen|-|&Hauptfenster verbergen(grayed)]"
            "&Hilfe[&Inhalt|&über...]"}),
    [](const auto& info) { return std::string("StartMode") + info.param.startMode; });

TEST_F(MainWindowMenuTest, EachPullDownMenuShowsTheHintBeforeItsFirstItem) {
  StartProgram();
  const char* const hints[] = {"Wählen der Betriebsart", "Starten und Stoppen der Entleerung",
                               "Anzeigen der bisherigen Entleerungen",
                               "Einstellen der Programmoptionen", "Zugang zur Hilfe"};
  for (int position = 0; position < 5; ++position) {
    SCOPED_TRACE(position);
    // Opening a pull-down by position selects the pull-down itself before any item, so its hint
    // describes the whole menu; positions 0 to 4 follow the menu bar's order.
    ASSERT_TRUE(MenuDriver::OpenPopup(Window(), position));
    EXPECT_EQ(Bar()->GetMode(), 1);
    EXPECT_EQ(Bar()->Hint(), hints[position]);
  }
}

TEST_F(MainWindowMenuTest, BrowsingShowsItemHintsGrayedOnesTooAndClosingShowsReadyAgain) {
  StartProgram();  // discharge mode: "&Entladung" and "St&op" are grayed
  ASSERT_TRUE(MenuDriver::OpenPopup(Window(), 0));
  // In discharge mode 112 is grayed, yet it still gives its hint: graying does not hide it.
  ASSERT_TRUE(MenuDriver::Hover(Window(), 111));
  EXPECT_EQ(Bar()->Hint(), "schaltet in den Countdown-Modus");
  ASSERT_TRUE(MenuDriver::Hover(Window(), 112));
  EXPECT_EQ(Bar()->Hint(), "schaltet in den Entladungs-Modus");
  ASSERT_TRUE(MenuDriver::OpenPopup(Window(), 1));
  ASSERT_TRUE(MenuDriver::Hover(Window(), 122));
  EXPECT_EQ(Bar()->Hint(), "stoppt die Entleerung");
  EXPECT_EQ(Bar()->GetMode(), 1);

  // Closing the menu clears the hint and brings the bar back to mode 0 with the ready text.
  ASSERT_TRUE(MenuDriver::Close(Window()));
  EXPECT_EQ(Bar()->GetMode(), 0);
  EXPECT_EQ(Bar()->Hint(), "");
  EXPECT_EQ(Bar()->SectionText(), " bereit");
}

TEST_F(MainWindowMenuTest, ASeparatorGivesAnEmptyHintPanel) {
  StartProgram();
  MenuDriver::OpenPopup(Window(), 0);
  MenuDriver::Hover(Window(), 111);
  platform.ProcessMessages();
  const HWND bar = Bar()->HWindow;
  RECT r;
  GetClientRect(bar, &r);
  // Hovering 111 leaves a hint drawn in black, so this strip holds a black column. The same check
  // after the separator proves that the panel is repainted blank and not only that its text was
  // cleared.
  ASSERT_NE(WindowPixels(bar).FirstColumnWith(RGB(0, 0, 0), 3, 4, r.right - 4, 15), -1);

  // A separator has no command id, so item 0 with MF_SEPARATOR on the first pull-down is sent by
  // hand.
  MenuSelect(0, MF_SEPARATOR | MF_MOUSESELECT, GetSubMenu(GetMenu(Window()), 0));
  platform.ProcessMessages();
  EXPECT_EQ(Bar()->GetMode(), 1);
  EXPECT_EQ(Bar()->Hint(), "");
  EXPECT_EQ(WindowPixels(bar).FirstColumnWith(RGB(0, 0, 0), 3, 4, r.right - 4, 15), -1);
}

TEST_F(MainWindowMenuTest, TheSystemMenuLeavesTheBarAsItWas) {
  StartProgram();
  HMENU system = GetSystemMenu(Window(), FALSE);
  // Selects the system menu itself, then an enabled command and a grayed one, all flagged
  // MF_SYSMENU.
  auto browseSystemMenu = [&] {
    MenuSelect(reinterpret_cast<WPARAM>(system), MF_POPUP | MF_SYSMENU | MF_MOUSESELECT, system);
    MenuSelect(SC_CLOSE, MF_SYSMENU | MF_MOUSESELECT, system);
    MenuSelect(SC_SIZE, MF_SYSMENU | MF_GRAYED | MF_MOUSESELECT, system);
  };

  browseSystemMenu();
  EXPECT_EQ(Bar()->GetMode(), 0);
  EXPECT_EQ(Bar()->Hint(), "");

  MenuDriver::OpenPopup(Window(), 0);
  MenuDriver::Hover(Window(), 119);
  // The hint of 119 set before must survive the system menu selections, and so must mode 1.
  browseSystemMenu();
  EXPECT_EQ(Bar()->GetMode(), 1);
  EXPECT_EQ(Bar()->Hint(), "beendet den Zellwart");
}

TEST_F(MainWindowMenuTest, AChosenCommandShowsItsOwnHintWhileItWorksThenReady) {
  StartProgram();
  // 121 starts a run, which gives 122 something to stop.
  Command(121);
  ASSERT_TRUE(Main()->GetStopwatch().IsRunning());

  std::string seen;
  // Stopping asks through a message box; the responder records the bar as it looks during that
  // question and answers no.
  platform.SetMessageBoxResponder([&](const MessageBoxRequest&) {
    seen = std::to_string(Bar()->GetMode()) + ":" + Bar()->SectionText();
    return IDNO;
  });
  ASSERT_TRUE(MenuDriver::OpenPopup(Window(), 1));
  ASSERT_TRUE(MenuDriver::Choose(Window(), 122));
  EXPECT_EQ(Bar()->GetMode(), 0);  // the menu closed before the command arrives
  platform.ProcessMessages();
  // While the command works, the bar is in mode 0 but its section shows the hint of 122 in place
  // of the ready text.
  EXPECT_EQ(seen, "0:stoppt die Entleerung");
  EXPECT_EQ(Bar()->SectionText(), " bereit");
}

}  // namespace
