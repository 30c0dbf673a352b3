#pragma once

#include "platform/kernel/WinTypes.h"

// The keys of a window that shows the log (the chart, a run's curve): Escape closes it, F1
// opens its help topic.
void HandleViewKey(HWND window, WPARAM key, UINT helpTopic);
