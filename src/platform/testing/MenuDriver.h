#pragma once

#include <string>

#include "platform/kernel/WinTypes.h"

// Plays the user on a window's real Qt menu bar, for tests: opening a pull-down menu, moving the
// pointer onto an item, closing the menu, choosing an item.
class MenuDriver {
 public:
  static bool OpenPopup(HWND window, int position);
  static bool Hover(HWND window, UINT command);
  // Moves the pointer onto the first separator of the open pull-down menu.
  static bool HoverSeparator(HWND window);
  static bool Close(HWND window);
  static bool Choose(HWND window, UINT command);
  // The Qt menu bar as text: "Title[item|item(grayed,checked)|-]..." for checking it follows
  // the menu objects.
  static std::string Describe(HWND window);
};
