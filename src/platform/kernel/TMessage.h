#pragma once

#include "platform/kernel/WinTypes.h"

// One message as a window's handlers see it. Result is what SendMessage returns.
struct TMessage {
  HWND Receiver = 0;
  UINT Message = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  LRESULT Result = 0;
};

using RTMessage = TMessage&;
