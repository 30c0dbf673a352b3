#pragma once

#include "platform/kernel/WinTypes.h"

// The menu's export: asks where (and in which style) to save the runs of both modes as CSV,
// saves them there, and tells over the owner when the file could not be written or was written
// without the history.
void ExportRunsAsked(HWND owner);
