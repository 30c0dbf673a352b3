#pragma once

// Internal to platform/tray: it includes Qt.

#include <QMenu>
#include <QSystemTrayIcon>
#include <optional>
#include <vector>

#include "platform/kernel/WinTypes.h"
#include "platform/tray/TrayIcon.h"

// The Qt side of the tray icon: the icon, its tooltip and its menu, each item posting its
// command to the window.
class TrayIconPeer {
 public:
  explicit TrayIconPeer(const QIcon& programIcon);
  TrayIconPeer(const TrayIconPeer&) = delete;
  TrayIconPeer& operator=(const TrayIconPeer&) = delete;

  void Show(HWND window, const TrayIcon& icon);
  // The battery at its charge, as the desktop's battery indicators draw it.
  static QIcon BatteryIcon(int level, bool charging);

 private:
  void RebuildMenu(const std::vector<TrayMenuItem>& items);

  QMenu menu_;
  QSystemTrayIcon icon_;
  HWND window_ = 0;
  UINT clickCommand_ = 0;
  std::vector<TrayMenuItem> items_;
  QIcon programIcon_;
  // What the icon shows now: drawn again only when it changes.
  std::optional<int> level_;
  bool charging_ = false;
};
