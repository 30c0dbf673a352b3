#pragma once

#include "platform/core/WinConstants.h"

// Sent to the windows that show a mode's runs (the chart, the statistics) when a run's end has
// changed the log and the history under them: they read both afresh.
inline constexpr UINT WM_RUNSCHANGED = WM_USER + 3;

// Tells each of those windows that is open.
void TellLogViews();
