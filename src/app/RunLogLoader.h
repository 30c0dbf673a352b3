#pragma once

#include <cstdint>

#include "app/ProgramState.h"

// Loads RunLog from the mode's log file, or from its backup when the file cannot be opened.
// During a run the running run's provisional entry is left out, so that the next minute record
// does not write it twice. Returns the result of the load that was used (−1 when neither file
// opens, and RunLog is then unchanged).
std::int16_t LoadRunLog(RunMode mode);
