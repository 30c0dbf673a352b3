#pragma once

#include "platform/kernel/WinTypes.h"

inline constexpr UINT HELP_CONTEXT = 1;
inline constexpr UINT HELP_QUIT = 2;
inline constexpr UINT HELP_CONTENTS = 3;

// Opens the help file in the help window and shows its contents (HELP_CONTENTS) or the topic
// with the context number in data (HELP_CONTEXT); HELP_QUIT closes the help window. A file
// named without a folder is looked for in the current folder, the installed data folder and
// beside the executable. The help window belongs to no program window: it stays open when the
// owner goes, and a missing file or topic is reported in it. Returns at once; TRUE when the
// command was carried out, FALSE for an unknown command or no file name.
BOOL WinHelp(HWND owner, const char* file, UINT command, DWORD data);
