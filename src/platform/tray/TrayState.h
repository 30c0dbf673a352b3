#pragma once

#include <memory>
#include <optional>

#include "platform/tray/TrayIcon.h"
#include "platform/tray/TrayIconPeer.h"

// The tray of the platform context: the icon shown, its Qt side, and for a scripted user
// whether a tray is there.
struct TrayState {
  std::optional<TrayIcon> shown;
  bool availableForTests = false;
  std::unique_ptr<TrayIconPeer> peer;
};
