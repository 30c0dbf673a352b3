#pragma once

#include <QIcon>
#include <functional>
#include <memory>
#include <optional>

#include "platform/tray/TrayHosts.h"
#include "platform/tray/TrayIcon.h"
#include "platform/tray/TrayIconPeer.h"

// The tray of the platform context: the icon shown, its Qt side, for a scripted user whether a
// tray is there, and the program's icon, which the context finds when the tray first needs it.
// An icon asked for while the desktop has no tray waits for one.
struct TrayState {
  std::function<QIcon()> programIcon;
  std::optional<TrayIcon> shown;
  std::optional<TrayIcon> waiting;
  HWND waitingWindow = 0;
  TrayHosts hosts;
  bool availableForTests = false;
  std::unique_ptr<TrayIconPeer> peer;
};
