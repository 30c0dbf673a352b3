#pragma once

#include <string>

#include "platform/core/WinTypes.h"

// The private profile (INI) files. A file named without a folder lives in the user's
// configuration folder ($XDG_CONFIG_HOME, else ~/.config). Sections and keys match without
// regard to case.

// The integer under the key: its leading decimal number (with an optional sign, clamped to the
// range of int), 0 when the value is not a number, the default when the file, the section or the
// key is missing.
int GetPrivateProfileInt(const char* section, const char* key, int defaultValue,
                         const char* fileName);

// The text under the key, or the default when the file, the section or the key is missing.
std::string GetPrivateProfileString(const char* section, const char* key,
                                    const std::string& defaultValue, const char* fileName);

// Writes the value under the key, keeping the rest of the file; a null value removes the key, a
// null key the whole section. The file is replaced atomically. FALSE when it cannot be written.
BOOL WritePrivateProfileString(const char* section, const char* key, const char* value,
                               const char* fileName);

// Removes the temporary files that an interrupted write of the file left behind.
void RemoveUnfinishedProfileWrites(const char* fileName);

// The full path of the profile file of that name.
std::string ProfileFilePath(const char* fileName);
