#include "platform/tray/TrayApi.h"

#include <QSystemTrayIcon>

#include "platform/core/PlatformCore.h"
#include "platform/tray/TrayIconPeer.h"

bool TrayAvailable() {
  PlatformCore& core = Platform::Current().Core();
  if (core.ScriptedUser()) return core.TrayForTests();
  return QSystemTrayIcon::isSystemTrayAvailable();
}

void ShowTrayIcon(HWND window, const TrayIcon& icon) {
  PlatformCore& core = Platform::Current().Core();
  if (core.ShownTrayIcon() == icon) return;
  // Asking for the tray costs a round trip to the desktop: only before the icon is first shown.
  if (!core.ShownTrayIcon() && !TrayAvailable()) return;
  core.SetShownTrayIcon(icon);
  if (core.ScriptedUser()) return;
  if (!core.TrayPeer()) core.TrayPeer() = std::make_unique<TrayIconPeer>();
  core.TrayPeer()->Show(window, icon);
}

void RemoveTrayIcon() {
  PlatformCore& core = Platform::Current().Core();
  core.SetShownTrayIcon(std::nullopt);
  core.TrayPeer().reset();
}

bool TrayIconShown() {
  return Platform::Current().Core().ShownTrayIcon().has_value();
}
