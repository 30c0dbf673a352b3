#pragma once

#include <QObject>

#include "platform/kernel/WinTypes.h"

class QMenu;
class QMenuBar;

// What Qt's menus leave out of browsing, told as WM_MENUSELECT: the pointer over a separator or
// a gap of a pull-down menu (item 0, whose hint is empty), a menu title chosen with the
// keyboard while the bar is in keyboard mode (Alt or F10), and the end of that mode.
class MenuHintWatcher : public QObject {
 public:
  // Watches a pull-down menu that shows the menu handle.
  static void WatchMenu(QMenu* menu, HWND window, HMENU handle, bool system);
  // Watches a menu bar that shows the menu handle.
  static void WatchBar(QMenuBar* bar, HWND window, HMENU handle);
  // Puts a menu bar into keyboard mode, as Alt alone does.
  static void EnterKeyboardMode(QWidget* frame);

  static void SendMenuSelect(HWND window, WPARAM item, UINT flags, HMENU menu);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  MenuHintWatcher(QObject* parent, HWND window, HMENU handle, bool system);

  HWND window_;
  HMENU handle_;
  bool system_;
  bool onGap_ = false;
  bool keyboardMode_ = false;  // the bar was entered with Alt or F10
};
