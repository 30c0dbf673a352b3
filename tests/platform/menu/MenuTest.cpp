/*
 * Tests the menu layer over a Qt menu bar: the resource menu attached to a window, the results and
 * state changes of Win32-style menu calls, and edits to the bar. MenuDriver simulates a user
 * browsing and choosing, with WM_MENUSELECT and WM_COMMAND recorded in order. The system menu's
 * standard items and its revert are covered too. The fixture creates a window with the "COMMANDS"
 * menu before each test and deletes it afterwards.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include <string>
#include <vector>

#include "platform/context/Api.h"
#include "platform/context/Platform.h"
#include "platform/menu/MenuApi.h"
#include "platform/testing/MenuDriver.h"
#include "platform/window/TWindow.h"

namespace {

// A window with the program's menu that writes down menu selections and commands.
class MenuWindow : public TWindow {
 public:
  explicit MenuWindow(std::vector<std::string>& log) : TWindow(nullptr, "Menu"), log_(log) {
    Attr.Style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    Attr.W = 325;
    Attr.H = 200;
    Attr.Menu = "COMMANDS";
  }
  const ResponseTable& Responses() const override { return Table(); }
  static const ResponseTable& Table() {
    static const ResponseTable table(&TWindow::Table(),
                                     {OnMessage(WM_MENUSELECT, &MenuWindow::WMMenuSelect),
                                      OnMessage(WM_COMMAND, &MenuWindow::WMCommand)});
    return table;
  }

 private:
  // The low word of LParam carries the flags, and 0xFFFF marks the menu closing. For a pull-down,
  // WParam is its menu handle, so the log names it by its first item's id: the first pull-down
  // logs "popup111". For an item, WParam is its id, with "g" appended when grayed.
  void WMMenuSelect(TMessage& msg) {
    WORD flags = LOWORD(msg.LParam);
    if (flags == 0xFFFF) {
      log_.push_back("closed");
    } else if (flags & MF_POPUP) {
      log_.push_back("popup" +
                     std::to_string(GetMenuItemID(reinterpret_cast<HMENU>(msg.WParam), 0)));
    } else {
      log_.push_back("item" + std::to_string(msg.WParam) + ((flags & MF_GRAYED) ? "g" : ""));
    }
  }
  // WParam is the chosen command id, so choosing item 131 logs "command131".
  void WMCommand(TMessage& msg) { log_.push_back("command" + std::to_string(msg.WParam)); }
  std::vector<std::string>& log_;
};

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = new MenuWindow(log);
    window->Create();
    menu = GetMenu(window->HWindow);
  }
  // Deleting null does nothing, so a test whose window was already deleted sets the pointer to
  // null to avoid a second delete.
  void TearDown() override { delete window; }

  Platform platform{{.manualClock = true, .scriptedUser = true}};
  std::vector<std::string> log;
  MenuWindow* window = nullptr;
  HMENU menu = 0;
};

TEST_F(MenuTest, TheResourceMenuIsShownInTheMenuBarAndFollowsChanges) {
  ASSERT_NE(menu, nullptr);
  // In Describe, each title is followed by its items in brackets, separated by "|". A separator is
  // "-", and state flags appear in parentheses.
  EXPECT_EQ(MenuDriver::Describe(window->HWindow),
            "&Modus[&Countdown|&Entladung|-|&Beenden]&Entleerung[St&art|St&op(grayed)]"
            "&Log[&Liste|&Grafik|&Statistik...|E&xportieren...]&Optionen[&Einstellungen|-|&"
            "Hauptfenster verbergen(grayed)]"
            "&Hilfe[&Inhalt|&über...]");
  // These calls return the item's previous state. Item 112 was enabled and unchecked, 122 was
  // grayed, and an id found nowhere (4711) gives -1. The next Describe shows 112 as
  // "&Entladung(grayed,checked)" and "St&op" without its flag.
  EXPECT_EQ(EnableMenuItem(menu, 112, MF_BYCOMMAND | MF_GRAYED), static_cast<int>(MF_ENABLED));
  EXPECT_EQ(CheckMenuItem(menu, 112, MF_BYCOMMAND | MF_CHECKED), static_cast<int>(MF_UNCHECKED));
  EXPECT_EQ(EnableMenuItem(menu, 122, MF_BYCOMMAND | MF_ENABLED), static_cast<int>(MF_GRAYED));
  EXPECT_EQ(EnableMenuItem(menu, 4711, MF_ENABLED), -1);
  EXPECT_EQ(MenuDriver::Describe(window->HWindow),
            "&Modus[&Countdown|&Entladung(grayed,checked)|-|&Beenden]&Entleerung[St&art|St&op]"
            "&Log[&Liste|&Grafik|&Statistik...|E&xportieren...]&Optionen[&Einstellungen|-|&"
            "Hauptfenster verbergen(grayed)]"
            "&Hilfe[&Inhalt|&über...]");
  EXPECT_EQ(GetMenuItemID(GetSubMenu(menu, 1), 0), 121u);
  // GetMenuState combines both flags set above.
  EXPECT_EQ(GetMenuState(menu, 112, MF_BYCOMMAND), MF_GRAYED | MF_CHECKED);
}

// The pull-down menus the window's Qt menu bar shows, in order.
std::vector<QMenu*> BarMenus() {
  // Collects the QMenu behind each action of every top-level widget's QMenuBar. Comparing these
  // pointers shows whether an edit rebuilt the bar's menus or changed them in place.
  std::vector<QMenu*> menus;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (auto* bar = top->findChild<QMenuBar*>()) {
      for (QAction* action : bar->actions()) menus.push_back(action->menu());
    }
  }
  return menus;
}

TEST_F(MenuTest, ItemsInsertedAndRemovedKeepTheBarAndTheOtherMenus) {
  const std::vector<QMenu*> before = BarMenus();
  ASSERT_EQ(before.size(), 5u);
  HMENU options = GetSubMenu(menu, 3);
  // Position 1 in the fourth pull-down ("&Optionen") puts the new item right after
  // "&Einstellungen", before the separator.
  ASSERT_TRUE(InsertMenu(options, 1, MF_BYPOSITION | MF_STRING, 4711, "&Akku..."));
  EXPECT_EQ(MenuDriver::Describe(window->HWindow),
            "&Modus[&Countdown|&Entladung|-|&Beenden]&Entleerung[St&art|St&op(grayed)]"
            "&Log[&Liste|&Grafik|&Statistik...|E&xportieren...]&Optionen[&Einstellungen|&Akku..."
            "|-|&Hauptfenster verbergen(grayed)]"
            "&Hilfe[&Inhalt|&über...]");
  // Same QMenu pointers: the insertion changed the existing pull-down rather than replacing it.
  EXPECT_EQ(BarMenus(), before);
  // The new item and those after it answer with their own commands; changes still reach them.
  EXPECT_EQ(EnableMenuItem(menu, 4711, MF_BYCOMMAND | MF_GRAYED), static_cast<int>(MF_ENABLED));
  EXPECT_EQ(EnableMenuItem(menu, 4711, MF_BYCOMMAND | MF_ENABLED), static_cast<int>(MF_GRAYED));
  // The popup must be open for Choose to pick an item. The command is only logged after
  // ProcessMessages delivers the posted message.
  MenuDriver::OpenPopup(window->HWindow, 3);
  ASSERT_TRUE(MenuDriver::Choose(window->HWindow, 4711));
  platform.ProcessMessages();
  EXPECT_EQ(log.back(), "command4711");

  ASSERT_TRUE(DeleteMenu(options, 4711, MF_BYCOMMAND));
  EXPECT_EQ(BarMenus(), before);
  // A new title is a new bar.
  ASSERT_TRUE(AppendMenu(menu, MF_STRING, 4712, "&Neu"));
  // An item appended to the top-level menu becomes a title with no brackets, because it has no
  // pull-down.
  EXPECT_EQ(MenuDriver::Describe(window->HWindow),
            "&Modus[&Countdown|&Entladung|-|&Beenden]&Entleerung[St&art|St&op(grayed)]"
            "&Log[&Liste|&Grafik|&Statistik...|E&xportieren...]&Optionen[&Einstellungen|-|&"
            "Hauptfenster verbergen(grayed)]"
            "&Hilfe[&Inhalt|&über...]&Neu");
}

TEST_F(MenuTest, BrowsingTheMenuReportsPopupsItemsAndTheClose) {
  ASSERT_TRUE(MenuDriver::OpenPopup(window->HWindow, 0));
  ASSERT_TRUE(MenuDriver::Hover(window->HWindow, 111));
  ASSERT_TRUE(MenuDriver::OpenPopup(window->HWindow, 1));
  ASSERT_TRUE(MenuDriver::Hover(window->HWindow, 122));
  ASSERT_TRUE(MenuDriver::Close(window->HWindow));
  // Opening another pull-down first reports the open one as closed. Hovering the grayed 122 logs
  // "item122g".
  EXPECT_EQ(log, (std::vector<std::string>{"popup111", "item111", "closed", "popup121", "item122g",
                                           "closed"}));
}

TEST_F(MenuTest, ASeparatorUnderThePointerReportsItemZero) {
  ASSERT_TRUE(MenuDriver::OpenPopup(window->HWindow, 0));
  ASSERT_TRUE(MenuDriver::Hover(window->HWindow, 111));
  ASSERT_TRUE(MenuDriver::HoverSeparator(window->HWindow));
  ASSERT_TRUE(MenuDriver::Close(window->HWindow));
  // The separator reports id 0, with no grayed marker.
  EXPECT_EQ(log, (std::vector<std::string>{"popup111", "item111", "item0", "closed"}));
}

TEST_F(MenuTest, ChoosingAnItemClosesTheMenuThenPostsTheCommand) {
  MenuDriver::OpenPopup(window->HWindow, 2);
  ASSERT_TRUE(MenuDriver::Choose(window->HWindow, 131));
  EXPECT_FALSE(MenuDriver::Choose(window->HWindow, 122));  // grayed
  platform.ProcessMessages();
  // Opening logs "popup131", and the menu closes before the command arrives. Choosing 122 returns
  // false and adds nothing to the log.
  EXPECT_EQ(log, (std::vector<std::string>{"popup131", "closed", "command131"}));
}

TEST_F(MenuTest, TheSystemMenuHasTheStandardItemsAndCanBeEdited) {
  HMENU system = GetSystemMenu(window->HWindow, FALSE);
  ASSERT_NE(system, nullptr);
  std::vector<UINT> ids;
  for (int i = 0; i < GetMenuItemCount(system); ++i) ids.push_back(GetMenuItemID(system, i));
  // The zeros are the two separators' ids. The count of 9 here is what the revert below is checked
  // against.
  EXPECT_EQ(ids, (std::vector<UINT>{SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, 0,
                                    SC_CLOSE, 0, SC_TASKLIST}));
  EXPECT_EQ(GetMenuState(system, SC_SIZE, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
  EXPECT_EQ(GetMenuState(system, SC_MINIMIZE, MF_BYCOMMAND) & MF_GRAYED, 0u);

  EXPECT_TRUE(DeleteMenu(system, SC_SIZE, MF_BYCOMMAND));
  EXPECT_TRUE(AppendMenu(system, MF_STRING, 3216, "Hauptfenster verbergen"));
  EXPECT_TRUE(ModifyMenu(system, 3216, MF_BYCOMMAND | MF_STRING, 3232, "Hauptfenster zeigen"));
  char text[64];
  GetMenuString(system, 3232, text, sizeof text, MF_BYCOMMAND);
  EXPECT_STREQ(text, "Hauptfenster zeigen");
  // ModifyMenu replaced id 3216 with 3232, so 3216 is no longer found, and GetMenuState returns
  // all bits set.
  EXPECT_EQ(GetMenuState(system, 3216, MF_BYCOMMAND), 0xFFFFFFFF);

  // Reverting brings the standard items back.
  GetSystemMenu(window->HWindow, TRUE);
  // Passing TRUE reverts: the removed SC_SIZE and the added item are undone, giving the 9 standard
  // entries again.
  EXPECT_EQ(GetMenuItemCount(GetSystemMenu(window->HWindow, FALSE)), 9);
}

TEST_F(MenuTest, SystemMenuCloseAsksTheWindowToClose) {
  HWND handle = window->HWindow;
  // SC_CLOSE asks the window to close. The window is deleted once the messages are processed,
  // which invalidates the handle.
  SendMessage(handle, WM_SYSCOMMAND, SC_CLOSE, 0);
  platform.ProcessMessages();
  EXPECT_FALSE(IsWindow(handle));
  window = nullptr;  // closing deleted it
}

}  // namespace
