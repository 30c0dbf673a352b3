/*
 * Tests the main window's toolbar by sending mouse messages straight to the toolbar window.
 * ProbeMainWindow logs each WM_COMMAND id and each ShowMenuHint call, and passes commands on to
 * TMainWindow's handlers only while forward is true. The fixture creates a fresh probe and starts
 * the program before every test. Its helpers read the pressed buttons, the status bar and the
 * menu. A release only posts its command, so tests call platform.ProcessMessages before checking
 * what the command did.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/TMainWindow.h"
#include "platform/context/Api.h"
#include "platform/menu/MenuApi.h"
#include "support/ProgramFixture.h"
#include "ui/TStatusBar.h"
#include "ui/TToolBar.h"
#include "ui/TToolItem.h"

namespace {

// The main window with a record of the commands that reach it and of the hints it is asked to
// show. With forward off the commands stop here, so that clicks open no dialog.
class ProbeMainWindow : public TMainWindow {
 public:
  using TMainWindow::TMainWindow;

  // Logs each request as (command, show) before passing it on, so one press and release of START
  // leaves {121,1},{121,0}.
  void ShowMenuHint(int commandId, int show) override {
    hints.emplace_back(commandId, show);
    TMainWindow::ShowMenuHint(commandId, show);
  }
  const ResponseTable& Responses() const override { return Table(); }
  static const ResponseTable& Table() {
    // Built once: TMainWindow's table plus one WM_COMMAND entry, which sends commands to WMCommand
    // here instead of to the base handler.
    static const ResponseTable table(&TMainWindow::Table(),
                                     {OnMessage(WM_COMMAND, &ProbeMainWindow::WMCommand)});
    return table;
  }

  std::vector<unsigned> commands;
  std::vector<std::pair<int, int>> hints;
  bool forward = true;

 private:
  // The id is logged before forward is checked, so tests that turn forwarding off still see every
  // command. The lookup goes to TMainWindow's table rather than this class's, which would find
  // WMCommand again.
  void WMCommand(TMessage& msg) {
    commands.push_back(LOWORD(msg.WParam));
    if (!forward) return;
    if (const ResponseTable::Entry* entry = TMainWindow::Table().Find(msg))
      entry->handler(*this, msg);
  }
};

using Hints = std::vector<std::pair<int, int>>;
using Commands = std::vector<unsigned>;

class TToolBarTest : public ProgramFixture {
 protected:
  void SetUp() override {
    probe = new ProbeMainWindow(nullptr, "Zellwart");
    StartProgram(probe);
  }
  HWND Bar() const { return probe->GetToolBar()->HWindow; }
  // The WORD casts pack coordinates the way mouse messages carry them, so -5 travels as a 16-bit
  // value. SendMessage is synchronous, so the toolbar's state can be checked right after each
  // call.
  void Mouse(UINT message, int x, int y) {
    SendMessage(Bar(), message, 0, MAKELONG(static_cast<WORD>(x), static_cast<WORD>(y)));
  }
  const TToolItem& Item(int index) const {
    return static_cast<const TToolItem&>(probe->GetToolBar()->Items[index]);
  }
  // Each pressed item adds its command id and a space, e.g. "121 " with only START down, and ""
  // when none is down.
  std::string DownItems() const {
    std::string down;
    for (int i = 0; i < probe->GetToolBar()->Items.GetItemsInContainer(); ++i) {
      if (Item(i).Down) down += std::to_string(Item(i).CommandId) + " ";
    }
    return down;
  }

  ProbeMainWindow* probe = nullptr;
};

TEST_F(TToolBarTest, StartShowsItsHintWhileHeldAndStartsTheRunAfterTheMouseHandler) {
  Mouse(WM_LBUTTONDOWN, 80, 16);
  EXPECT_EQ(DownItems(), "121 ");
  EXPECT_EQ(probe->GetStatusBar()->GetMode(), 1);
  EXPECT_EQ(probe->GetStatusBar()->Hint(), "startet die Entleerung");

  Mouse(WM_LBUTTONUP, 80, 16);
  // The command is posted: nothing has reached the main window yet.
  EXPECT_TRUE(probe->commands.empty());
  // The release has already raised the button and restored the ready text before the posted
  // command is handled.
  EXPECT_FALSE(probe->GetStopwatch().IsRunning());
  EXPECT_EQ(DownItems(), "");
  EXPECT_EQ(probe->GetStatusBar()->GetMode(), 0);
  EXPECT_EQ(probe->GetStatusBar()->SectionText(), " bereit");

  // Handling the command starts the run: item 1 and menu entry 121 are disabled, while item 2 and
  // entry 122 are enabled.
  platform.ProcessMessages();
  EXPECT_EQ(probe->commands, Commands{121});
  EXPECT_TRUE(probe->GetStopwatch().IsRunning());
  EXPECT_EQ(Item(1).Enabled, 0);
  EXPECT_EQ(Item(2).Enabled, 1);
  HMENU menu = GetMenu(probe->HWindow);
  EXPECT_EQ(GetMenuState(menu, 121, MF_BYCOMMAND), MF_GRAYED);
  EXPECT_EQ(GetMenuState(menu, 122, MF_BYCOMMAND), MF_ENABLED);
  EXPECT_EQ(probe->hints, (Hints{{121, 1}, {121, 0}}));
}

// A point in toolbar coordinates and the command a click there should issue.
struct Click {
  int x;
  int y;
  int command;  // 0: none
};

class ToolBarClickTest : public TToolBarTest, public ::testing::WithParamInterface<Click> {};

TEST_P(ToolBarClickTest, AClickIssuesTheCommandOfTheFirstEnabledButtonUnderIt) {
  // Commands are only logged, so a click opens no dialog and starts no run.
  probe->forward = false;
  const Click click = GetParam();
  Mouse(WM_LBUTTONDOWN, click.x, click.y);
  // Every press takes the mouse until the release, also one that hits nothing.
  EXPECT_EQ(GetCapture(), Bar());
  Mouse(WM_LBUTTONUP, click.x, click.y);
  EXPECT_EQ(GetCapture(), nullptr);
  platform.ProcessMessages();

  // A hit gives exactly one command and one show/hide pair. A miss gives neither a command nor any
  // hint.
  if (click.command) {
    EXPECT_EQ(probe->commands, Commands{static_cast<unsigned>(click.command)});
    EXPECT_EQ(probe->hints, (Hints{{click.command, 1}, {click.command, 0}}));
  } else {
    EXPECT_TRUE(probe->commands.empty());
    EXPECT_TRUE(probe->hints.empty());
  }
  EXPECT_EQ(DownItems(), "");
  EXPECT_EQ(probe->GetStatusBar()->GetMode(), 0);
}

// A point on an outline shared by two buttons goes to the first enabled one. Point 134,16 lies on
// STOP, which is disabled at start, so it issues nothing. The name generator turns Click{80,16}
// into X80Y16.
INSTANTIATE_TEST_SUITE_P(Points, ToolBarClickTest,
                         ::testing::Values(Click{2, 16, 119},    // EXIT
                                           Click{80, 16, 121},   // START
                                           Click{53, 0, 119},    // outline shared by EXIT, START
                                           Click{107, 33, 121},  // outline shared with STOP
                                           Click{134, 16, 0},    // STOP is disabled
                                           Click{215, 16, 131},  // outline shared by LIST, CHART
                                           Click{216, 16, 132},  // CHART
                                           Click{300, 16, 141},  // SETTINGS
                                           Click{324, 16, 0},    // the strip after the buttons
                                           Click{600, 5, 0}),
                         [](const auto& info) {
                           return "X" + std::to_string(info.param.x) + "Y" +
                                  std::to_string(info.param.y);
                         });

// Leaving the toolbar raises the button and ends the hint. Coming back anywhere inside START
// presses it again and shows its hint a second time, so the log holds two pairs.
TEST_F(TToolBarTest, DraggingOffRaisesTheButtonAndDraggingBackPressesItAgain) {
  probe->forward = false;
  Mouse(WM_LBUTTONDOWN, 80, 16);
  Mouse(WM_MOUSEMOVE, 80, 60);  // below the toolbar: the mouse is captured
  EXPECT_EQ(DownItems(), "");
  EXPECT_EQ(probe->GetStatusBar()->GetMode(), 0);
  Mouse(WM_MOUSEMOVE, 90, 20);
  EXPECT_EQ(DownItems(), "121 ");
  EXPECT_EQ(probe->GetStatusBar()->Hint(), "startet die Entleerung");
  Mouse(WM_LBUTTONUP, 90, 20);
  platform.ProcessMessages();
  EXPECT_EQ(probe->commands, Commands{121});
  EXPECT_EQ(probe->hints, (Hints{{121, 1}, {121, 0}, {121, 1}, {121, 0}}));
}

TEST_F(TToolBarTest, ReleasingOutsideOrOverAnotherButtonIssuesNothing) {
  probe->forward = false;
  // Releases below the bar, over the button at 188 and left of the bar's edge.
  const std::pair<int, int> releases[] = {{80, 60}, {188, 16}, {-5, 16}};
  for (auto [x, y] : releases) {
    SCOPED_TRACE(x);
    probe->hints.clear();
    Mouse(WM_LBUTTONDOWN, 80, 16);
    Mouse(WM_MOUSEMOVE, x, y);
    EXPECT_EQ(DownItems(), "");  // LIST is never pressed by passing over it
    Mouse(WM_LBUTTONUP, x, y);
    platform.ProcessMessages();
    EXPECT_TRUE(probe->commands.empty());
    // Only START's pair appears, so the button at 188 shows no hint while the mouse passes over
    // it.
    EXPECT_EQ(probe->hints, (Hints{{121, 1}, {121, 0}}));
    EXPECT_EQ(probe->GetStatusBar()->GetMode(), 0);
  }
  // Released without a move in between: still nothing.
  Mouse(WM_LBUTTONDOWN, 80, 16);
  // The press is on START but the release is elsewhere, with no WM_MOUSEMOVE in between.
  Mouse(WM_LBUTTONUP, 188, 16);
  platform.ProcessMessages();
  EXPECT_TRUE(probe->commands.empty());
}

TEST_F(TToolBarTest, EnableItemSwitchesOnlyTheButtonWithThatCommand) {
  probe->forward = false;
  TToolBar* toolBar = probe->GetToolBar();
  // An id that no button carries changes nothing. The third button, STOP, is the only one disabled
  // at start.
  toolBar->EnableItem(111, 0);  // no button has it
  std::string enabled;
  for (int i = 0; i < toolBar->Items.GetItemsInContainer(); ++i)
    enabled += Item(i).Enabled ? "+" : "-";
  EXPECT_EQ(enabled, "++-+++");

  // The click on the disabled CHART issues nothing. After STOP is enabled, a click on it issues
  // 122, which is the only command logged.
  toolBar->EnableItem(132, 0);
  Mouse(WM_LBUTTONDOWN, 240, 16);
  Mouse(WM_LBUTTONUP, 240, 16);
  toolBar->EnableItem(122, 1);
  Mouse(WM_LBUTTONDOWN, 134, 16);
  Mouse(WM_LBUTTONUP, 134, 16);
  platform.ProcessMessages();
  EXPECT_EQ(probe->commands, Commands{122});
}

}  // namespace
