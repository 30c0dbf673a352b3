#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "platform/menu/Menu.h"

// All menus by handle.
class MenuRegistry {
 public:
  HMENU Create();
  void Destroy(HMENU menu);  // with its pull-down menus
  Menu* Find(HMENU menu) const;

  // The item addressed by command (searching pull-down menus) or by position.
  struct Found {
    Menu* menu = nullptr;
    std::size_t index = 0;
    HMENU handle = 0;
  };
  Found Locate(HMENU menu, UINT item, UINT flags) const;
  // Marks a menu tree as shown by a window.
  void SetOwner(HMENU menu, HWND owner, bool isSystemMenu);

  // A menu changed: the listener (the window system, through the platform context) brings the
  // menu bar that shows it in step.
  void Changed(HMENU menu) const {
    if (changeListener_) changeListener_(menu);
  }
  void SetChangeListener(std::function<void(HMENU)> listener) {
    changeListener_ = std::move(listener);
  }

 private:
  std::map<std::uintptr_t, std::unique_ptr<Menu>> menus_;
  std::uintptr_t next_ = 1;
  std::function<void(HMENU)> changeListener_;
};
