#pragma once

#include <memory>

#include "log/TPerformanceArray.h"

// The one in-memory log, holding the entries of the current mode's log file. Start-up creates
// it and the end of the program deletes it.
extern std::unique_ptr<TPerformanceArray> RunLog;
