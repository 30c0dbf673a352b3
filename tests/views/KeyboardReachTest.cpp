/*
 * Checks that dialogs and the chart work from the keyboard alone. QtKey delivers key presses
 * through Qt to the widget that has focus, and Focused reads the focused control back through Qt's
 * accessibility interface. FrameOf links the two by finding the Qt frame behind a window handle
 * through its TWindow peer. Each dialog test runs inside a modal hook while the dialog is open,
 * then closes the dialog with Escape so that Command returns.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <string>
#include <vector>

#include "commands/CommandIds.h"
#include "platform/context/Api.h"
#include "platform/dialog/MessageBoxRequest.h"
#include "platform/testing/DialogDriver.h"
#include "platform/testing/HelpDriver.h"
#include "platform/window/TWindow.h"
#include "platform/window/WindowPeer.h"
#include "support/ProgramFixture.h"
#include "views/TChartWindow.h"

namespace {

constexpr int kList = 1101;

// Returns null when the handle has no TWindow or the TWindow has no peer. QtKey then fails its
// assertion.
QWidget* FrameOf(HWND window) {
  TWindow* target = TWindow::FromHandle(window);
  return target && target->GetPeer() ? target->GetPeer()->Frame() : nullptr;
}

// A key as the keyboard gives it: to the widget with Qt's focus in the window.
void QtKey(HWND window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* frame = FrameOf(window);
  ASSERT_NE(frame, nullptr);
  // Falls back to the frame itself when no widget in it has focus.
  QWidget* target = frame->focusWidget() ? frame->focusWidget() : frame;
  // Only a press event is sent; no release follows.
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(target, &press);
}

// The name of the control with the dialog's focus, as a screen reader hears it.
std::string Focused(HWND dialog) {
  // Gives "none" when nothing has focus and "list" for any list control whatever its name.
  // Otherwise it gives the accessible name.
  QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(FrameOf(dialog));
  QAccessibleInterface* focus = frame ? frame->focusChild() : nullptr;
  if (!focus) return "none";
  const std::string name = focus->text(QAccessible::Name).toStdString();
  return focus->role() == QAccessible::List ? "list" : name;
}

// A log of one entry per minute, all on the same date; {30, 40} gives a count of 2 followed by two
// entries.
std::string LogText(const std::vector<int>& minutes) {
  std::string text = std::to_string(minutes.size()) + "\r\n";
  for (int m : minutes) text += std::to_string(m) + "\r\n14.03.95\r\n";
  return text;
}

class KeyboardReachTest : public ProgramFixture {};

// Tab walks every tab stop in template order and comes round (the list's Tab included);
// Shift+Tab walks the same way back.
TEST_F(KeyboardReachTest, TabAndShiftTabWalkEveryDialogsTabStops) {
  folder.Write("dischrge.txt", LogText({30, 40}));
  StartProgram();
  struct Case {
    UINT command;
    std::vector<std::string> order;
  };
  // Each order ends where it started, which shows that focus wraps around.
  const Case cases[] = {
      {CM_SETTINGS,
       {"OK", "Abbrechen", "Hilfe", "Farben", "Graustufen", "Countdown", "Entladung", "rund",
        "nach oben", "von Hand", "automatisch", "OK"}},
      {CM_LIST, {"list", "OK", "Abbrechen", "Hilfe", "list"}},
      {CM_STATISTICS, {"OK", "Hilfe", "OK"}},
      {CM_ABOUT, {"OK", "OK"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> forward;
    std::vector<std::string> back;
    platform.SetModalHook([&](HWND dialog) {
      // Focus is read before each Tab, so the list starts with the initial focus.
      for (size_t i = 0; i < c.order.size(); ++i) {
        forward.push_back(Focused(dialog));
        QtKey(dialog, Qt::Key_Tab);
      }
      for (size_t i = 0; i < c.order.size(); ++i) {
        QtKey(dialog, Qt::Key_Backtab, Qt::ShiftModifier);
        // Each result goes in at the front, so the list can be compared with the forward order as
        // it stands.
        back.insert(back.begin(), Focused(dialog));
      }
      DialogDriver::PressKey(dialog, VK_ESCAPE);
    });
    Command(c.command);
    EXPECT_EQ(forward, c.order) << c.command;
    EXPECT_EQ(back, c.order) << c.command;
  }
}

TEST_F(KeyboardReachTest, DeleteInTheListAsksAsEntfDoesAndF1OpensTheListsTopic) {
  folder.Write("dischrge.txt", LogText({30, 40}));
  StartProgram();
  // Answering No keeps the entry. The single logged box shows that Delete reached the same
  // question.
  platform.SetMessageBoxResponder([](const MessageBoxRequest&) { return IDNO; });
  platform.SetModalHook([&](HWND dialog) {
    DialogDriver::SelectLines(dialog, kList, {1});
    QtKey(dialog, Qt::Key_Delete);
    QtKey(dialog, Qt::Key_F1);
    DialogDriver::PressKey(dialog, VK_ESCAPE);
  });
  Command(CM_LIST);
  ASSERT_EQ(platform.MessageBoxLog().size(), 1u);
  EXPECT_EQ(platform.MessageBoxLog()[0].Text, "Soll der markierte Eintrag gelöscht werden?");
  ASSERT_FALSE(HelpDriver::Requests().empty());
  // The help request carries the command id of the list dialog as its data.
  EXPECT_EQ(HelpDriver::Requests().back().Data, static_cast<unsigned long>(CM_LIST));
}

TEST_F(KeyboardReachTest, EscapeClosesTheChartAndF1OpensItsTopic) {
  folder.Write("dischrge.txt", LogText({30, 40}));
  StartProgram();
  Command(CM_CHART);
  HWND chart = 0;
  // The chart is found among the main window's children.
  for (TWindow* child : Main()->Children()) {
    if (dynamic_cast<TChartWindow*>(child)) chart = child->HWindow;
  }
  ASSERT_NE(chart, static_cast<HWND>(0));
  // F1 goes first because Escape closes the window.
  QtKey(chart, Qt::Key_F1);
  QtKey(chart, Qt::Key_Escape);
  // Processing messages lets the close complete before IsWindow is checked.
  platform.ProcessMessages();
  EXPECT_FALSE(IsWindow(chart));
  ASSERT_TRUE(HelpDriver::IsOpen());
  EXPECT_EQ(HelpDriver::Requests().back().Data, static_cast<unsigned long>(CM_CHART));
}

}  // namespace
