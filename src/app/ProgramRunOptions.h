#pragma once

#include "run/RunOptions.h"

// The run options as the program's settings and battery options hold them now.
RunOptions ProgramRunOptions();
