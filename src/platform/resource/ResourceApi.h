#pragma once

#include "platform/kernel/WinTypes.h"

// Copies the string with the identifier from the program's string table into buffer (UTF-8,
// cut at a whole character to fit size including the terminator). Returns its length in bytes;
// 0 and an empty buffer when there is no such string.
int LoadString(HINSTANCE instance, UINT id, char* buffer, int size);
