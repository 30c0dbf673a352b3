#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/dialog/MessageBoxRequest.h"

// The message boxes of the platform context: what was asked (tests read it back), the boxes
// open now, and who answers them: the user through the platform's own box (MessageBoxDialog),
// set by the context for a real desk, or a test's responder; with none, nobody answers.
class MessageBoxes {
 public:
  int Ask(const MessageBoxRequest& request);
  // Closes the open boxes of this owner and caption as if refused.
  void Close(HWND owner, const std::string& caption);
  const std::vector<MessageBoxRequest>& Log() const { return log_; }
  void SetResponder(std::function<int(const MessageBoxRequest&)> responder) {
    responder_ = std::move(responder);
  }

 private:
  std::vector<MessageBoxRequest> log_;
  // The boxes open now, innermost last, and whether each was closed from outside.
  struct OpenBox {
    HWND Owner;
    std::string Caption;
    bool Closed;
  };
  std::vector<OpenBox> open_;
  std::function<int(const MessageBoxRequest&)> responder_;
};
