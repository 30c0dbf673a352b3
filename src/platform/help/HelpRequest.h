#pragma once

#include <string>

#include "platform/kernel/WinTypes.h"

// One call of WinHelp as the program made it; tests read these back.
struct HelpRequest {
  HWND Owner = 0;
  std::string File;
  UINT Command = 0;
  DWORD Data = 0;
};
