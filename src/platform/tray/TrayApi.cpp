#include "platform/tray/TrayApi.h"

#include <QSystemTrayIcon>

#include "platform/kernel/Kernel.h"
#include "platform/kernel/ServiceSlot.h"
#include "platform/tray/TrayState.h"

bool TrayAvailable() {
  if (Kernel::Current().ScriptedUser()) return ServiceSlot<TrayState>::Get().availableForTests;
  return QSystemTrayIcon::isSystemTrayAvailable();
}

void ShowTrayIcon(HWND window, const TrayIcon& icon) {
  TrayState& tray = ServiceSlot<TrayState>::Get();
  if (tray.shown == icon) return;
  // Asking for the tray costs a round trip to the desktop: only before the icon is first shown.
  if (!tray.shown && !TrayAvailable()) return;
  tray.shown = icon;
  if (Kernel::Current().ScriptedUser()) return;
  if (!tray.peer) {
    tray.peer = std::make_unique<TrayIconPeer>(tray.programIcon ? tray.programIcon() : QIcon());
  }
  tray.peer->Show(window, icon);
}

void RemoveTrayIcon() {
  TrayState& tray = ServiceSlot<TrayState>::Get();
  tray.shown = std::nullopt;
  tray.peer.reset();
}

bool TrayIconShown() {
  return ServiceSlot<TrayState>::Get().shown.has_value();
}
