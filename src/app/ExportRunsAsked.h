#pragma once

#include "platform/kernel/WinTypes.h"

class RunHistory;

// The menu's export: asks where (and in which style) to save the runs of both modes as CSV,
// saves them there with what the history (if any) knows of them, and tells over the owner when the
// file could not be written or was written without the history.
void ExportRunsAsked(HWND owner, RunHistory* history);
