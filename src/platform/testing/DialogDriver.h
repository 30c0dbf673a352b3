#pragma once

#include <string>
#include <vector>

#include "platform/kernel/WinTypes.h"

// Plays the user on a dialog's controls, for tests (typically inside the modal hook): clicking
// a control, selecting list lines, pressing keys, scrolling; and reads what the user would see.
// Input goes through the controls' Qt widgets, so disabled controls ignore it as they would a
// person. The functions return false when the dialog or the control does not exist.
class DialogDriver {
 public:
  // A mouse click in the middle of the control.
  static bool Click(HWND dialog, int id);
  // Makes exactly these lines of a list box selected, as clicks with Ctrl held would.
  static bool SelectLines(HWND dialog, int id, const std::vector<int>& lines);
  // A double click on a line of a list box, as a person makes it.
  static bool DoubleClickLine(HWND dialog, int id, int line);
  // A key pressed on the dialog: VK_RETURN, VK_ESCAPE, VK_TAB, VK_SPACE, an arrow, VK_PRIOR,
  // VK_NEXT, VK_HOME or VK_END; with shift, Shift held.
  static bool PressKey(HWND dialog, UINT virtualKey, bool shift = false);
  // Turns the mouse wheel over a scroll bar by whole notches (positive: away from the user).
  static bool Wheel(HWND dialog, int id, int notches);
  // A scroll action on a scroll bar: SB_LINEUP ... SB_PAGEDOWN, or dragging the thumb to a
  // position and letting it go (SB_THUMBPOSITION).
  static bool Scroll(HWND dialog, int id, UINT code, int thumbPosition = 0);

  static std::string Caption(HWND dialog);
  // The text a control shows (static texts, buttons, check boxes).
  static std::string Text(HWND dialog, int id);
  // The lines a list box shows, and the indexes of its selected lines.
  static std::vector<std::string> Lines(HWND dialog, int id);
  static std::vector<int> SelectedLines(HWND dialog, int id);
  // How many pixel columns of a list box line's text its edge cuts off, found by comparing the
  // line's pixels with the same text drawn where nothing cuts it: 0 when the line shows whole,
  // -1 when there is no such line.
  static int CutColumns(HWND dialog, int id, int index);
  static bool IsEnabled(HWND dialog, int id);
  static bool IsChecked(HWND dialog, int id);
  static int ScrollPosition(HWND dialog, int id);
  // The control's window, or 0.
  static HWND Control(HWND dialog, int id);
};
