#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/kernel/WinTypes.h"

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
  // The battery drawn at this charge (0 to 100, in steps the program chooses), with a mark
  // while it charges; the program's own icon without one.
  std::optional<int> ChargeLevel;
  bool Charging = false;
  bool operator==(const TrayIcon&) const = default;
};
