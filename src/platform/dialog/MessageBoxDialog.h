#pragma once

#include "platform/dialog/MessageBoxRequest.h"

// The platform's own message box: an icon (stop, question, exclamation), the text, and the
// buttons "Ja" and "Nein" or "OK". It runs modally; the program's timers keep ticking.
class MessageBoxDialog {
 public:
  static int Ask(const MessageBoxRequest& request);
  // The box's object name, by which assistive technology is told it is an alert.
  static constexpr const char* kObjectName = "MessageBox";
};
