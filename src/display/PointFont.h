#pragma once

#include "platform/kernel/WinTypes.h"

// A font of the face at a size in points, for the device context's resolution. The caller
// selects it, draws, and deletes it within the same call.
HFONT CreatePointFont(HDC dc, const char* face, int points);
