#pragma once

// Internal to platform/tray: it includes Qt.

#include <QMenu>
#include <QSystemTrayIcon>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/tray/TrayIcon.h"

// The Qt side of the tray icon: the icon, its tooltip and its menu, each item posting its
// command to the window.
class TrayIconPeer {
 public:
  TrayIconPeer();
  TrayIconPeer(const TrayIconPeer&) = delete;
  TrayIconPeer& operator=(const TrayIconPeer&) = delete;

  void Show(HWND window, const TrayIcon& icon);

 private:
  void RebuildMenu(const std::vector<TrayMenuItem>& items);

  QMenu menu_;
  QSystemTrayIcon icon_;
  HWND window_ = 0;
  UINT clickCommand_ = 0;
  std::vector<TrayMenuItem> items_;
};
