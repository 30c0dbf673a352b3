#pragma once

#include "platform/core/WinTypes.h"

// Sent (at once, not posted) to the sleep window as WM_POWERBROADCAST: the machine is about to
// sleep, or has woken. The handler of the first runs before the machine sleeps.
inline constexpr WPARAM PBT_APMSUSPEND = 0x0004;
inline constexpr WPARAM PBT_APMRESUMESUSPEND = 0x0007;

// Starts listening to the system's announcements of sleep (the program does so at start; tests
// never). Where the system does not announce sleep, nothing comes and nothing fails.
void StartSleepWatch();

// The window told of sleep; 0 for none.
void SetSleepNotifyWindow(HWND window);

// Tests and tools: the system announces a sleep (true) or the wake after it (false).
void AnnounceSleep(bool sleeping);
