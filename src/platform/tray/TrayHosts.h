#pragma once

// Internal to platform/tray: it includes Qt.

#include <QTimer>
#include <functional>

// Whether the desktop has a tray, asked of the desktop itself: a StatusNotifierWatcher with a
// host on the session bus, or an XEmbed tray manager on the X screen. Qt's own answer is taken
// once per process, so a tray that comes later would never count; this one is asked anew, and
// while an icon waits for a tray, every few seconds, so that a panel started after the program
// gets the icon.
class TrayHosts {
 public:
  static bool Present();

  // Calls came once a tray is there, asking every few seconds until then.
  void WaitForOne(std::function<void()> came);
  void StopWaiting();

 private:
  QTimer poll_;
  std::function<void()> came_;
};
