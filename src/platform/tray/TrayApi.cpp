#include "platform/tray/TrayApi.h"

#include "platform/kernel/Kernel.h"
#include "platform/kernel/ServiceSlot.h"
#include "platform/tray/TrayState.h"

bool TrayAvailable() {
  if (Kernel::Current().ScriptedUser()) return ServiceSlot<TrayState>::Get().availableForTests;
  return TrayHosts::Present();
}

void ShowTrayIcon(HWND window, const TrayIcon& icon) {
  TrayState& tray = ServiceSlot<TrayState>::Get();
  if (tray.shown == icon) return;
  // Asking for the tray costs a round trip to the desktop: only before the icon is first shown.
  if (!tray.shown && !TrayAvailable()) {
    // The icon waits for a tray (a panel that starts after the program, at login).
    tray.waiting = icon;
    tray.waitingWindow = window;
    if (!Kernel::Current().ScriptedUser()) tray.hosts.WaitForOne(TrayCameUp);
    return;
  }
  tray.waiting.reset();
  tray.hosts.StopWaiting();
  tray.shown = icon;
  if (Kernel::Current().ScriptedUser()) return;
  if (!tray.peer) {
    tray.peer = std::make_unique<TrayIconPeer>(tray.programIcon ? tray.programIcon() : QIcon());
  }
  tray.peer->Show(window, icon);
}

void TrayCameUp() {
  TrayState& tray = ServiceSlot<TrayState>::Get();
  if (!tray.waiting || !TrayAvailable()) return;
  const TrayIcon icon = *tray.waiting;
  ShowTrayIcon(tray.waitingWindow, icon);
}

void RemoveTrayIcon() {
  TrayState& tray = ServiceSlot<TrayState>::Get();
  tray.waiting.reset();
  tray.hosts.StopWaiting();
  tray.shown = std::nullopt;
  tray.peer.reset();
}

bool TrayIconShown() {
  return ServiceSlot<TrayState>::Get().shown.has_value();
}
