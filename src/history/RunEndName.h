#pragma once

#include "history/RunEnd.h"

// How a run ended, as the database and the CSV export write it: "stopped", "mains_back", "quit"
// or "cut_off".
const char* RunEndName(RunEnd how);
