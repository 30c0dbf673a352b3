/*
 * Checks what assistive tools read from the program's windows: the role, name, state and value of
 * each control as AccessTreeText flattens them, and that actions done through the accessibility
 * interfaces reach the stored settings. Dialogs are reached through the platform's modal hook,
 * which runs while the dialog is open. DialogTree reads the tree there and then closes the dialog
 * with Esc unless the test's play already closed it. FrameOf turns a window handle into the widget
 * behind its peer, the starting point of every accessibility query.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QWidget>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "commands/CommandIds.h"
#include "platform/context/Api.h"
#include "platform/testing/DialogDriver.h"
#include "platform/window/TWindow.h"
#include "platform/window/WindowPeer.h"
#include "state/ProgramState.h"
#include "support/AccessTreeText.h"
#include "support/ProgramFixture.h"
#include "ui/TStatusBar.h"

namespace {

// Gives nullptr when the handle has no TWindow or the window has no peer.
QWidget* FrameOf(HWND window) {
  TWindow* target = TWindow::FromHandle(window);
  return target && target->GetPeer() ? target->GetPeer()->Frame() : nullptr;
}

// The lines of a tree down to a depth.
std::string Shallow(const std::string& tree, int depth) {
  // A line is kept when its first non-blank lies at most 2 * depth columns in: depth 1 keeps
  // "dialog" (0) and "  button" (2) but drops "    button" (4). A line with no non-blank gives
  // npos from find and is dropped.
  std::istringstream lines(tree);
  std::string kept;
  for (std::string line; std::getline(lines, line);) {
    if (line.find_first_not_of(' ') <= static_cast<size_t>(2 * depth)) kept += line + "\n";
  }
  return kept;
}

// The accessible object of a dialog's child with this name (and role).
QAccessibleInterface* Named(HWND dialog, const char* name,
                            std::optional<QAccessible::Role> role = std::nullopt) {
  // Only the direct children of the dialog's frame are searched, in order, and the first with the
  // name and, when one is given, the role wins; a missing frame means no children.
  QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(FrameOf(dialog));
  for (int i = 0; frame && i < frame->childCount(); ++i) {
    QAccessibleInterface* child = frame->child(i);
    if (child->text(QAccessible::Name) == QString::fromUtf8(name) &&
        (!role || child->role() == *role)) {
      return child;
    }
  }
  // Marks the test failed without stopping it; the caller gets nullptr.
  ADD_FAILURE() << "no child named " << name;
  return nullptr;
}

class AccessibleWindowsTest : public ProgramFixture {
 protected:
  // The tree of the dialog a command opens, and what play does in it before Esc closes it.
  std::string DialogTree(UINT command, const std::function<void(HWND)>& play = nullptr) {
    // The tree is taken before play runs, so it shows the dialog as it opened; IsWindow guards the
    // Esc because play may have closed the dialog already. The result stays empty when the command
    // opens no dialog.
    std::string tree;
    platform.SetModalHook([&](HWND dialog) {
      tree = AccessTreeText(FrameOf(dialog));
      if (play) play(dialog);
      if (IsWindow(dialog)) DialogDriver::PressKey(dialog, VK_ESCAPE);
    });
    // The hook runs while Command shows the dialog, so tree is filled by the time it is returned.
    Command(command);
    return tree;
  }
};

TEST_F(AccessibleWindowsTest, DialogsTellEveryControlWithRoleNameStateAndValue) {
  StartProgram();
  EXPECT_EQ(DialogTree(CM_SETTINGS),
            "dialog \"Einstellungen\"\n"
            "  button \"OK\" focused default\n"
            "  button \"Abbrechen\"\n"
            "  button \"Hilfe\"\n"
            "  label \"Bildschirm\"\n"
            "  radio \"Farben\" checked\n"
            "  radio \"Graustufen\"\n"
            "  label \"Startmodus\"\n"
            "  radio \"Countdown\"\n"
            "  radio \"Entladung\" checked\n"
            "  label \"Uhr\"\n"
            "  check box \"rund\" checked\n"
            "  check box \"nach oben\" checked\n"
            "  label \"Countdown-Zeit\"\n"
            "  radio \"von Hand\"\n"
            "  radio \"automatisch\" checked\n"
            "  label \"120 Minuten\" disabled\n"
            "  spin button \"Countdown-Zeit\" disabled =120 (1..999)\n");
  EXPECT_EQ(DialogTree(CM_ABOUT),
            "dialog \"über den Zellwart\"\n"
            "  image \"\"\n"
            "  label \"Zellwart\"\n"
            "  label \"entleert den Akku unter Aufsicht, misst die Laufzeit und führt Buch\"\n"
            "  label \"Version 1.0 Dezember 2026\"\n"
            "  button \"OK\" focused default\n");
  // Depth 1 hides the list's own entries, so only the dialog's top-level controls are compared.
  EXPECT_EQ(Shallow(DialogTree(CM_LIST), 1),
            "dialog \"bisherige Entladungen\"\n"
            "  list \"\"\n"
            "  button \"OK\" default\n"
            "  button \"Abbrechen\"\n"
            "  button \"Hilfe\"\n"
            "  button \"Entf\" disabled\n");
  // Only two fragments are checked: the heading with its first label, and a label reading "0".
  const std::string statistics = DialogTree(CM_STATISTICS);
  EXPECT_NE(statistics.find("dialog \"Statistik der Entladungen\"\n"
                            "  label \"Entleerungen:\"\n"),
            std::string::npos)
      << statistics;
  EXPECT_NE(statistics.find("  label \"0\"\n"), std::string::npos) << statistics;
}

TEST_F(AccessibleWindowsTest, TheMainWindowTellsItsMenusToolbarButtonsAndStatusText) {
  StartProgram();
  // Depth 1 compares the frame's direct parts in order; the second check finds the toolbar's
  // buttons one level deeper in the full tree, with the stop button dimmed at start.
  EXPECT_EQ(Shallow(AccessTreeText(FrameOf(Main()->HWindow)), 1),
            "frame \"Zellwart\"\n"
            "  menu bar \"\"\n"
            "  tool bar \"\"\n"
            "  status bar \"bereit\"\n");
  EXPECT_NE(AccessTreeText(FrameOf(Main()->HWindow))
                .find("  tool bar \"\"\n"
                      "    button \"Beenden\"\n"
                      "    button \"Start\"\n"
                      "    button \"Stop\" disabled\n"
                      "    button \"Liste\"\n"
                      "    button \"Grafik\"\n"
                      "    button \"Einstellungen\"\n"),
            std::string::npos);
}

TEST_F(AccessibleWindowsTest, AScreenReaderSetsTheSettingsAndPressesOk) {
  StartProgram();
  // Acts as a screen reader would, through accessible actions and the value interface instead of
  // clicks and keys.
  platform.SetModalHook([&](HWND dialog) {
    // Pressing "von Hand" enables the spin button that is set further down.
    Named(dialog, "von Hand")
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    Named(dialog, "nach oben")
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::toggleAction());
    // The label before the spin button has the same name, so the role is what selects the spin
    // button.
    QAccessibleInterface* minutes = Named(dialog, "Countdown-Zeit", QAccessible::SpinBox);
    ASSERT_TRUE(minutes && minutes->valueInterface());
    EXPECT_FALSE(minutes->state().disabled);
    minutes->valueInterface()->setCurrentValue(45);
    // The value text follows the new value at once, unit included.
    EXPECT_EQ(minutes->text(QAccessible::Value).toStdString(), "45 Minuten");
    Named(dialog, "OK")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  });
  Command(CM_SETTINGS);
  // OK stored the change: the manual time clears Automatic, the toggle cleared always-on-top, and
  // the time is 45.
  EXPECT_FALSE(Automatic);
  EXPECT_FALSE(AlwaysOnTop);
  EXPECT_EQ(Downtime, 45);
}

TEST_F(AccessibleWindowsTest, TheFocusedControlHoldsQtsFocusSoItsFocusIsHeard) {
  StartProgram();
  std::vector<std::string> focused;
  DialogTree(CM_SETTINGS, [&](HWND dialog) {
    // The focus is recorded before each of the four Tabs; the expected order skips the labels and
    // enters the first radio pair at "Farben", its checked radio.
    for (int i = 0; i < 4; ++i) {
      QWidget* widget = FrameOf(dialog)->focusWidget();
      QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
      focused.push_back(node ? node->text(QAccessible::Name).toStdString() : "none");
      DialogDriver::PressKey(dialog, VK_TAB);
    }
  });
  EXPECT_EQ(focused, (std::vector<std::string>{"OK", "Abbrechen", "Hilfe", "Farben"}));
}

}  // namespace
