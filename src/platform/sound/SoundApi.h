#pragma once

#include <string>

// The sound of the desktop's sound theme that stands for a message beep of this type
// (0 or an MB_ICON… value).
const char* BeepSound(unsigned type);
