#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "log/LogDate.h"
#include "platform/core/WinTypes.h"

// After the list dialog's deletions have reached the log file: the history forgets the runs of
// the deleted entries. `before` is the log as the dialog loaded it; RunLog holds what is left,
// in the same order.
void ForgetDeletedRuns(HWND owner, int mode,
                       const std::vector<std::pair<std::int16_t, LogDate>>& before);
