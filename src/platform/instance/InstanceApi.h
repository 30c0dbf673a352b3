#pragma once

#include <sys/types.h>

#include <string>

#include "platform/kernel/WinTypes.h"

// Posted to the window offered with OfferThisCopy when a later start for the same folder asks
// this copy to bring its main window forward.
inline constexpr UINT WM_SHOWREQUEST = 0x8001;

// One copy of the program per folder, found over the session bus. A later start for the same
// folder asks the running copy to show itself; without a session bus nothing is offered and
// nobody is found, and the folder's lock alone keeps the second copy out.

// A copy that does not answer within this time is taken as stuck; the folder's lock still
// keeps the new start out.
inline constexpr int kInstanceAnswerMs = 3000;

// Asks the copy that offered `folder` to show its main window. True when it answered; false at
// once when there is no session bus or no such copy, or when the owner of the folder's bus name
// is not `holder` (the process holding the folder's lock: anyone may take a name on the bus),
// and after kInstanceAnswerMs when it is stuck.
bool ShowRunningCopy(const std::string& folder, pid_t holder);

// Offers this copy for `folder`: a request to show it is posted to `window` as WM_SHOWREQUEST.
void OfferThisCopy(const std::string& folder, HWND window);
