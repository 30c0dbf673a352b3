#pragma once

#include <string>

#include "platform/kernel/WinTypes.h"

// What a message box was asked to show; tests read these back.
struct MessageBoxRequest {
  HWND Owner = 0;
  std::string Text;
  std::string Caption;
  UINT Style = 0;
};
