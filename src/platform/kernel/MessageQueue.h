#pragma once

#include <deque>
#include <optional>

#include "platform/kernel/WinTypes.h"

// The posted messages of the one GUI thread, first in, first out.
class MessageQueue {
 public:
  struct Posted {
    HWND Window;
    UINT Message;
    WPARAM WParam;
    LPARAM LParam;
  };

  void Post(const Posted& message) { messages_.push_back(message); }
  std::optional<Posted> Take();
  // Drops the messages of a window that no longer exists.
  void RemoveWindow(HWND window);
  bool Empty() const { return messages_.empty(); }

 private:
  std::deque<Posted> messages_;
};
