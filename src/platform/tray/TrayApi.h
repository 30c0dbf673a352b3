#pragma once

#include "platform/kernel/WinTypes.h"
#include "platform/tray/TrayIcon.h"

// The program's icon in the desktop's tray (a StatusNotifierItem host over D-Bus, or an
// XEmbed tray). Under a scripted user nothing reaches the desktop: the platform context keeps
// the icon shown, and the test decides whether a tray is there.

// Whether the desktop has a tray to show the icon in.
bool TrayAvailable();
// Shows the icon for the window, or updates the one shown. Without a tray nothing is shown
// yet: the icon waits, and comes as soon as the desktop has a tray.
void ShowTrayIcon(HWND window, const TrayIcon& icon);
// A tray has come up: an icon that waits for one is shown. The platform calls it when it finds
// a tray; a test calls it through the platform context.
void TrayCameUp();
// Takes the icon away; nothing happens when none is shown.
void RemoveTrayIcon();
// Whether the icon is shown.
bool TrayIconShown();
