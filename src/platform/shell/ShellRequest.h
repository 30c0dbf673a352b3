#pragma once

#include <string>

#include "platform/kernel/WinTypes.h"

// What ShellExecute was asked to do; tests read these back.
struct ShellRequest {
  HWND Owner = 0;
  std::string Operation;
  std::string File;
};
