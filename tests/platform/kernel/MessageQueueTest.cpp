/*
 * Tests message delivery in the Win32-style window layer on a Platform whose clock moves only when
 * the test advances it. The areas covered are posted and sent messages, paint and timer order,
 * coalesced timer ticks, response-table lookup from derived class to base, commands passing from
 * child to parent, and the application run loop with a modal dialog. Each window writes
 * "title:event" into a vector owned by the fixture, so every test compares the exact order of
 * events. In the run-loop tests, the platform's modal hook acts as the user: it is called inside
 * each modal loop and sends or posts from there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/context/Api.h"
#include "platform/context/Platform.h"
#include "platform/dialog/TDialog.h"
#include "platform/kernel/ManualClock.h"
#include "platform/window/TApplication.h"
#include "platform/window/TWindow.h"

namespace {

// A window that writes down what reaches it.
class RecordingWindow : public TWindow {
 public:
  // The log is held by reference, so the vector must outlive the window. With a parent, the window
  // is styled as a visible child, and the child test relies on it having a handle once
  // parent->Create() returns.
  RecordingWindow(TWindow* parent, std::vector<std::string>& log, const char* name)
      : TWindow(parent, name), log_(log) {
    Attr.W = 100;
    Attr.H = 80;
    if (parent) Attr.Style = WS_CHILD | WS_VISIBLE;
  }

  // Create causes an initial paint, so tests that check order call ProcessMessages and clear the
  // log first.
  void Paint(HDC, PAINTSTRUCT&) override { log_.push_back(Title + ":paint"); }

  const ResponseTable& Responses() const override { return Table(); }
  // The table is a function-local static, so it is built once on first use. It names
  // TWindow::Table() as its base, so messages not listed here are passed on to the base class's
  // entries.
  static const ResponseTable& Table() {
    static const ResponseTable table(&TWindow::Table(),
                                     {
                                         OnMessage(WM_USER, &RecordingWindow::WMUser),
                                         OnMessage(WM_TIMER, &RecordingWindow::WMTimer),
                                         OnCommand(500, &RecordingWindow::CMFive),
                                     });
    return table;
  }

  // When CanClose returns false, both CM_EXIT and WM_CLOSE leave the window alive, as the
  // exit-refusal test shows.
  BOOL CanClose() override { return allowClose; }
  bool allowClose = true;

 protected:
  void WMUser(TMessage& msg) {
    log_.push_back(Title + ":user" + std::to_string(msg.WParam));
    // This Result is what SendMessage returns: WParam 2 gives 40 + 2 = 42.
    msg.Result = 40 + static_cast<LRESULT>(msg.WParam);
  }
  // The timer id arrives as WParam, so SetTimer with id 7 logs "w:timer7".
  void WMTimer(TMessage& msg) { log_.push_back(Title + ":timer" + std::to_string(msg.WParam)); }
  void CMFive() { log_.push_back(Title + ":cm500"); }

  std::vector<std::string>& log_;
};

// A child class that answers one more command and leaves the rest to its base.
class DerivedWindow : public RecordingWindow {
 public:
  using RecordingWindow::RecordingWindow;
  const ResponseTable& Responses() const override { return Table(); }
  // WM_USER is listed here again. Because the most derived table is searched first, WMUserDerived
  // wins over RecordingWindow::WMUser. Command 500 still reaches CMFive through the base table.
  static const ResponseTable& Table() {
    static const ResponseTable table(&RecordingWindow::Table(),
                                     {OnCommand(501, &DerivedWindow::CMFiveOne),
                                      OnMessage(WM_USER, &DerivedWindow::WMUserDerived)});
    return table;
  }

 private:
  void CMFiveOne() { log_.push_back(Title + ":cm501"); }
  void WMUserDerived(TMessage&) { log_.push_back(Title + ":derived-user"); }
};

class MessageQueueTest : public ::testing::Test {
 protected:
  // Every test gets a fresh Platform starting at 1,000,000 seconds with a scripted user. Time
  // moves only through Advance, AdvanceSeconds or Manual().
  Platform platform{{.manualClock = true, .startSeconds = 1'000'000, .scriptedUser = true}};
  std::vector<std::string> log;
};

// Input is a timer that is already due, an invalidation made before either post, then two posts.
// Output is both posts in posting order, then the paint, then the timer. Delivery therefore
// follows message kind, not the order in which things were queued.
TEST_F(MessageQueueTest, PostedComeBeforePaintAndPaintBeforeTimers) {
  auto* window = new RecordingWindow(nullptr, log, "w");
  window->Create();
  platform.ProcessMessages();  // the first paint
  log.clear();

  // SetTimer returns nonzero on success. With a 1000 ms period, advancing one second makes the
  // timer due exactly once.
  ASSERT_NE(SetTimer(window->HWindow, 7, 1000, nullptr), 0u);
  platform.Manual().AdvanceSeconds(1);
  InvalidateRect(window->HWindow, nullptr, TRUE);
  PostMessage(window->HWindow, WM_USER, 1, 0);
  PostMessage(window->HWindow, WM_USER, 2, 0);
  platform.ProcessMessages();

  EXPECT_EQ(log, (std::vector<std::string>{"w:user1", "w:user2", "w:paint", "w:timer7"}));
  delete window;
}

TEST_F(MessageQueueTest, SendMessageIsImmediateAndReturnsTheResult) {
  auto* window = new RecordingWindow(nullptr, log, "w");
  window->Create();
  EXPECT_EQ(SendMessage(window->HWindow, WM_USER, 2, 0), 42);
  EXPECT_EQ(log.back(), "w:user2");
  delete window;
  // No window has the handle 12345, so SendMessage finds no receiver and returns 0.
  EXPECT_EQ(SendMessage(reinterpret_cast<HWND>(12345), WM_USER, 2, 0), 0);
}

TEST_F(MessageQueueTest, MissedTicksMergeIntoOne) {
  auto* window = new RecordingWindow(nullptr, log, "w");
  window->Create();
  SetTimer(window->HWindow, 0, 1000, nullptr);
  // The 5500 ms jump spans five periods but yields one tick. The count then stays 1 after 999 more
  // ms and becomes 2 at 6500 ms. So the next tick is due 1000 ms after the merged one was
  // delivered at 5500, not at 6000 as a fixed grid from zero would give.
  platform.Advance(5500);
  EXPECT_EQ(std::count(log.begin(), log.end(), "w:timer0"), 1);
  platform.Advance(999);
  EXPECT_EQ(std::count(log.begin(), log.end(), "w:timer0"), 1);
  platform.Advance(1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "w:timer0"), 2);

  EXPECT_TRUE(KillTimer(window->HWindow, 0));
  // KillTimer returns false for an id that no longer exists. The three seconds that follow add no
  // tick.
  EXPECT_FALSE(KillTimer(window->HWindow, 0));
  platform.AdvanceSeconds(3);
  EXPECT_EQ(std::count(log.begin(), log.end(), "w:timer0"), 2);
  delete window;
}

TEST_F(MessageQueueTest, TimerFailureSwitchMakesSetTimerReturnZero) {
  auto* window = new RecordingWindow(nullptr, log, "w");
  window->Create();
  // This switch makes SetTimer return 0 until it is turned off again, which exercises callers'
  // failure path.
  platform.SetTimerFailure(true);
  EXPECT_EQ(SetTimer(window->HWindow, 0, 1000, nullptr), 0u);
  platform.SetTimerFailure(false);
  EXPECT_NE(SetTimer(window->HWindow, 0, 1000, nullptr), 0u);
  delete window;
  // A destroyed window's timer dies with it.
  platform.AdvanceSeconds(2);
  EXPECT_EQ(std::count(log.begin(), log.end(), "w:timer0"), 0);
}

TEST_F(MessageQueueTest, TablesAreSearchedFromTheMostDerivedClassUp) {
  auto* window = new DerivedWindow(nullptr, log, "d");
  window->Create();
  // The log shows WM_USER handled only by the derived handler, 500 found through the base table,
  // and 501 found only in the derived one.
  SendMessage(window->HWindow, WM_USER, 1, 0);
  SendMessage(window->HWindow, WM_COMMAND, 500, 0);
  SendMessage(window->HWindow, WM_COMMAND, 501, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"d:derived-user", "d:cm500", "d:cm501"}));
  delete window;
}

TEST_F(MessageQueueTest, CommandsAChildLeavesUnhandledGoToItsParent) {
  auto* parent = new DerivedWindow(nullptr, log, "parent");
  auto* child = new RecordingWindow(parent, log, "child");
  parent->Create();
  ASSERT_NE(child->HWindow, nullptr);
  // This flushes the first paints of both parent and child before the log is cleared.
  platform.ProcessMessages();
  log.clear();

  PostMessage(child->HWindow, WM_COMMAND, 501, 0);  // only the parent knows 501
  PostMessage(child->HWindow, WM_COMMAND, 500, 0);  // the child answers 500 itself
  PostMessage(child->HWindow, WM_COMMAND, 502, 0);  // nobody: dropped
  platform.ProcessMessages();
  // 502 is in neither window's table, so it leaves no entry. The other two appear in posting
  // order, even though one was handled by the parent.
  EXPECT_EQ(log, (std::vector<std::string>{"parent:cm501", "child:cm500"}));
  delete parent;  // deletes the child too
}

// The application's run loop and a modal dialog inside it, as a user would drive them.
class ProbeApp : public TApplication {
 public:
  ProbeApp(std::vector<std::string>& log) : TApplication("Probe", 0, 0, "", SW_SHOW), log_(log) {}
  // The main window logs as "main". The application creates it through this override when Run
  // starts.
  void InitMainWindow() override { MainWindow = new RecordingWindow(nullptr, log_, "main"); }

 private:
  std::vector<std::string>& log_;
};

TEST_F(MessageQueueTest, TimersKeepTickingWhileAModalDialogIsOpen) {
  ProbeApp app(log);
  int dialogResult = 0;
  int hookCalls = 0;
  // The hook runs once per modal loop. Call 1 is the application's main loop. Inside it,
  // ExecDialog blocks until the dialog's own loop triggers call 2, which posts IDOK. Only then
  // does ExecDialog return and CM_EXIT get posted.
  platform.SetModalHook([&](HWND modal) {
    ++hookCalls;
    if (hookCalls == 1) {
      // The main loop: open a dialog from the main window, then close the program.
      SetTimer(app.MainWindow->HWindow, 0, 1000, nullptr);
      dialogResult = app.ExecDialog(new TDialog(app.MainWindow, "PROBE"));
      PostMessage(app.MainWindow->HWindow, WM_COMMAND, CM_EXIT, 0);
      return;
    }
    // The dialog's loop: three seconds pass, then the user presses OK.
    EXPECT_NE(modal, app.MainWindow->HWindow);
    platform.AdvanceSeconds(3);
    PostMessage(modal, WM_COMMAND, IDOK, 0);
  });
  EXPECT_EQ(app.Run(), 0);
  EXPECT_EQ(dialogResult, IDOK);
  // Three seconds inside the dialog produce three main-window ticks, not one merged tick. The main
  // window's timer kept firing while the dialog was modal.
  EXPECT_EQ(std::count(log.begin(), log.end(), "main:timer0"), 3);
  EXPECT_EQ(app.MainWindow, nullptr);  // the exit command closed and deleted it
}

TEST_F(MessageQueueTest, ExitIsRefusedWhenTheMainWindowCannotClose) {
  ProbeApp app(log);
  // No CM_EXIT is posted here. Run ends only because the last WM_CLOSE, sent once allowClose is
  // true, closes the main window.
  platform.SetModalHook([&](HWND) {
    auto* main = static_cast<RecordingWindow*>(app.MainWindow);
    main->allowClose = false;
    SendMessage(main->HWindow, WM_COMMAND, CM_EXIT, 0);
    EXPECT_TRUE(IsWindow(main->HWindow));
    SendMessage(main->HWindow, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(main->HWindow));
    main->allowClose = true;
    SendMessage(main->HWindow, WM_CLOSE, 0, 0);
  });
  EXPECT_EQ(app.Run(), 0);
  EXPECT_EQ(app.MainWindow, nullptr);
}

TEST_F(MessageQueueTest, AModalLoopNobodyEndsFailsInsteadOfHanging) {
  ProbeApp app(log);
  platform.SetModalHook([](HWND) {});
  // The hook returns without ending the loop, and Run reports -1 instead of waiting forever.
  EXPECT_EQ(app.Run(), -1);
}

}  // namespace
