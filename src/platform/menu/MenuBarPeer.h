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

  // Brings the Qt menu bar in step with the menu: where only pull-down menus changed their
  // items, those are filled anew; where the bar's own titles changed, the bar is rebuilt.
  void Sync(HMENU menu);
  QMenuBar* Bar() const { return bar_; }
  // Highlights the first title for choosing with the keyboard, as Alt alone does (F10).
  void EnterKeyboardMode();
  int Height() const;
  // A desktop font too large for the window's width would hide the last titles behind an
  // extension button: the bar's font is made smaller until every title shows.
  void FitWidth(int width);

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
  bool Refill(HMENU menu);
  static bool SameItems(HMENU menu, std::vector<Entry>::const_iterator begin,
                        std::vector<Entry>::const_iterator end);
  static void Fill(HWND window, HMENU menu, bool system, QMenu* target,
                   std::vector<Entry>* entries);
  static void Apply(const Entry& entry);
  void MenuHidden(QMenu* hiding);

  HWND window_;
  QPointer<QMenuBar> bar_;
  // The bar's titles, then each pull-down menu's items in the bar's order.
  std::vector<Entry> entries_;
  std::size_t titles_ = 0;  // how many of entries_ are the bar's titles
  HMENU built_ = 0;
};
