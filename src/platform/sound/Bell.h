#pragma once

#include <functional>

#include "platform/kernel/WinTypes.h"

// The bell of MessageBeep and of refused input: the desktop's event sound for the beep's type,
// or the bell a test gives; counted either way. A scripted user's program is silent unless a
// bell is given.
class Bell {
 public:
  Bell(std::function<void()> bell, bool scriptedUser)
      : bell_(std::move(bell)), scriptedUser_(scriptedUser) {}

  // type is 0 or an MB_ICON… value.
  void Ring(UINT type = 0);
  // Sounds rung and not yet heard are not heard at all (their moment has passed).
  void DropPending();
  int Count() const { return count_; }

 private:
  std::function<void()> bell_;
  bool scriptedUser_;
  int count_ = 0;
};
