/*
 * Takes posted messages from the front and drops a window's messages wherever they sit, keeping
 * the others' order.
 */
#include "platform/kernel/MessageQueue.h"

#include <algorithm>

std::optional<MessageQueue::Posted> MessageQueue::Take() {
  if (messages_.empty()) return std::nullopt;
  Posted front = messages_.front();
  messages_.pop_front();
  return front;
}

void MessageQueue::RemoveWindow(HWND window) {
  std::erase_if(messages_, [window](const Posted& m) { return m.Window == window; });
}
