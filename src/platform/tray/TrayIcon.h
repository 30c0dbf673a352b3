#pragma once

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

// What the program's icon in the desktop's tray shows: a tooltip and a menu whose items send
// WM_COMMAND with their command to the icon's window.
struct TrayMenuItem {
  UINT Command = 0;
  std::string Text;
  bool operator==(const TrayMenuItem&) const = default;
};

struct TrayIcon {
  std::string ToolTip;
  std::vector<TrayMenuItem> Items;
  // Sent as WM_COMMAND when the icon itself is clicked.
  UINT ClickCommand = 0;
  bool operator==(const TrayIcon&) const = default;
};
