#pragma once

#include <QMenuBar>
#include <QPointer>
#include <vector>

#include "platform/kernel/WinTypes.h"

class QMenu;
class QAction;

// Shows a window's menu in a Qt menu bar, keeps the Qt items in step with the menu objects,
// turns choosing into WM_COMMAND and browsing into WM_MENUSELECT.
class MenuBarPeer {
 public:
  MenuBarPeer(HWND window, QWidget* frame);
  ~MenuBarPeer();
  MenuBarPeer(const MenuBarPeer&) = delete;
  MenuBarPeer& operator=(const MenuBarPeer&) = delete;

  // Brings the Qt menu bar in step with the menu; rebuilds it if its shape changed.
  void Sync(HMENU menu);
  QMenuBar* Bar() const { return bar_; }
  // Highlights the first title for choosing with the keyboard, as Alt alone does (F10).
  void EnterKeyboardMode();
  int Height() const;

  // The Qt objects for a command or a pull-down menu position (for the test driver).
  QAction* ActionFor(UINT command) const;
  QMenu* PopupAt(int position) const;

  // Builds a Qt popup for a menu (the system menu), sending WM_SYSCOMMAND or WM_COMMAND.
  static QMenu* BuildPopup(HWND window, HMENU menu, bool system, QWidget* parent);

 private:
  struct Entry {
    HMENU menu;
    std::size_t index;
    QAction* action;
  };
  void Rebuild(HMENU menu);
  bool SameShape(HMENU menu) const;
  static void Fill(HWND window, HMENU menu, bool system, QMenu* target,
                   std::vector<Entry>* entries);
  static void Apply(const Entry& entry);
  void MenuHidden(QMenu* hiding);

  HWND window_;
  QPointer<QMenuBar> bar_;
  std::vector<Entry> entries_;
  HMENU built_ = 0;
};
