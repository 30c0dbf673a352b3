#pragma once

#include "platform/kernel/WinTypes.h"

// What ShellExecute returns when the desktop has no handler for the file or cannot start it.
inline constexpr int SE_ERR_NOASSOC = 31;

// Opens a file with the desktop's handler for its kind (operation "open"; the browser for an
// HTML file). parameters and directory are not used; showCommand is left to the handler.
// Returns at once: a value above 32 when the desktop took the file, else an error number.
int ShellExecute(HWND owner, const char* operation, const char* file, const char* parameters,
                 const char* directory, int showCommand);
