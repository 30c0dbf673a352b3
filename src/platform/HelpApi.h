#pragma once

#include "platform/WinTypes.h"

inline constexpr UINT HELP_CONTEXT = 1;
inline constexpr UINT HELP_CONTENTS = 3;

// Opens the help file at a topic (HELP_CONTEXT with its context number) or at its contents.
BOOL WinHelp(HWND owner, const char* helpFile, UINT command, DWORD data);
