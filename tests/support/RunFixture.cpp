/*
 * Extends ProgramFixture with helpers for runs: writing the start mode and log files before
 * start-up, starting a run with command 121 while noting the clock, moving the clock relative to
 * that start, and reading what the menu, toolbar, clock window and message boxes show. IsRunning
 * and IsIdle build one line of signs from those readings and compare the whole line, so a failure
 * reports every sign at once. AdvanceTo and JumpTo depend on StartRun having set runStart_.
 */
#include "support/RunFixture.h"

#include <cstdio>
#include <vector>

#include "platform/context/Api.h"
#include "platform/context/PlatformCore.h"
#include "platform/kernel/Clock.h"
#include "platform/menu/MenuApi.h"
#include "state/ProgramState.h"
#include "ui/TToolBar.h"
#include "ui/TToolItem.h"

std::vector<std::string> RunFixture::ThreeStored() {
  return {"100@01.12.126", "101@05.12.126", "103@10.12.126"};
}

std::string RunFixture::ThreeEntriesAnd(int minutes) {
  // These are the kThreeEntries lines with the leading count raised to 4 and a fourth
  // minutes-and-date pair appended, in the same CRLF layout.
  return "4\r\n100\r\n01.12.126\r\n101\r\n05.12.126\r\n103\r\n10.12.126\r\n" +
         std::to_string(minutes) + "\r\n16.12.126\r\n";
}

void RunFixture::StartIn(RunMode mode, const std::string& countdownLog,
                         const std::string& dischargeLog) {
  // StartMode "0" is written for Countdown and "1" for any other mode.
  WriteSetting("StartMode", mode == Countdown ? "0" : "1");
  // An empty text writes no file, so the program starts without that log.
  if (!countdownLog.empty()) folder.Write("countdwn.txt", countdownLog);
  if (!dischargeLog.empty()) folder.Write("dischrge.txt", dischargeLog);
  StartProgram();
}

void RunFixture::StartRun() {
  // The clock is read before the command is sent, so elapsed run time counts from that moment.
  runStart_ = platform.GetClock().Seconds();
  Command(121);
}

void RunFixture::AdvanceTo(int minutes, int seconds) {
  const std::int64_t target = runStart_ + minutes * 60 + seconds;
  // E.g. runStart_ 1000 and AdvanceTo(2, 30) give a target of 1150; with the clock at 1030 that is
  // 120 s more. A clock already past the target gives a negative amount.
  platform.AdvanceSeconds(target - platform.GetClock().Seconds());
}

void RunFixture::JumpTo(int minutes, int seconds) {
  const std::int64_t target = runStart_ + minutes * 60 + seconds;
  // Advance takes milliseconds, hence the factor of 1000, and moves the clock in a single step.
  platform.Advance((target - platform.GetClock().Seconds()) * 1000);
}

std::string RunFixture::ClockText() const {
  TWindow* clock = Platform::Current().Core().Find(ClockWindowHandle);
  // Find looks ClockWindowHandle up among the platform's windows and returns null when there is
  // none.
  return clock ? clock->Title : "(none)";
}

UINT RunFixture::MenuState(UINT command) const {
  return GetMenuState(GetMenu(Main()->HWindow), command, MF_BYCOMMAND);
}

bool RunFixture::ToolEnabled(int command) const {
  const Array& items = Main()->GetToolBar()->Items;
  for (int i = 0; i < items.GetItemsInContainer(); ++i) {
    const auto& item = static_cast<const TToolItem&>(items[i]);
    // The first toolbar item with this command decides; a command with no item counts as disabled.
    if (item.CommandId == command) return item.Enabled != 0;
  }
  return false;
}

std::string RunFixture::AskedBoxes() {
  std::string asked;
  const std::vector<MessageBoxRequest>& log = platform.MessageBoxLog();
  // boxesTaken_ keeps how far the log has been read, so each call returns only requests made since
  // the last one. The style is printed in hex with at least two digits, e.g. 4 as 0x04.
  for (; boxesTaken_ < log.size(); ++boxesTaken_) {
    const MessageBoxRequest& box = log[boxesTaken_];
    char style[16];
    std::snprintf(style, sizeof style, "0x%02X", box.Style);
    asked += box.Caption + "|" + box.Text + "|" + style + "\n";
  }
  return asked;
}

namespace {

// What the program shows of its run state, one word per sign.
std::string Signs(const TMainWindow* main, UINT start, UINT stop, bool startTool, bool stopTool,
                  UINT hide) {
  std::string signs;
  signs += main->GetStopwatch().IsRunning() ? "stopwatch " : "- ";
  // The clock sign needs both the main window's clock window and the global handle.
  signs += main->GetClockWindow() && ClockWindowHandle ? "clock " : "- ";
  signs += (start & MF_GRAYED) ? "- " : "menu-start ";
  signs += (stop & MF_GRAYED) ? "- " : "menu-stop ";
  signs += startTool ? "tool-start " : "- ";
  signs += stopTool ? "tool-stop " : "- ";
  signs += (hide & MF_GRAYED) ? "-" : "menu-hide";
  return signs;
}

}  // namespace

::testing::AssertionResult RunFixture::IsRunning() const {
  const std::string signs = Signs(Main(), MenuState(121), MenuState(122), ToolEnabled(121),
                                  ToolEnabled(122), MenuState(142));
  // Running means the stopwatch and the clock window are present, stop is enabled and start
  // disabled in both menu and toolbar, and menu command 142 is enabled.
  if (signs == "stopwatch clock - menu-stop - tool-stop menu-hide")
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "not running: " << signs;
}

::testing::AssertionResult RunFixture::IsIdle() const {
  const std::string signs = Signs(Main(), MenuState(121), MenuState(122), ToolEnabled(121),
                                  ToolEnabled(122), MenuState(142));
  // Idle means no stopwatch, no clock window, and only start enabled, in both menu and toolbar.
  if (signs == "- - menu-start - tool-start - -") return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "not idle: " << signs;
}
