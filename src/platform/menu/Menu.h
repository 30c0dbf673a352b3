#pragma once

#include <string>
#include <vector>

#include "platform/kernel/WinTypes.h"

// A menu: an ordered list of items, each a command, a separator or a pull-down menu.
class Menu {
 public:
  struct Item {
    UINT id = 0;
    UINT flags = 0;  // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_POPUP, MF_SEPARATOR
    std::string text;
    HMENU popup = 0;
  };

  std::vector<Item> items;
  // The window whose menu bar or system menu shows this menu (for updates), if any.
  HWND owner = 0;
  bool isSystemMenu = false;
};
