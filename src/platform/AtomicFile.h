#pragma once

#include <string>
#include <string_view>

#include "platform/file/ReplaceFile.h"

// Replaces the file at path with bytes as a whole or not at all (see ReplaceFile): a crash, a
// power loss or a full disk leaves either the old file or the new one, never a torn one. A file
// whose owner may not write it is not replaced. The new file gets the given permission bits, or
// keeps those of the file it replaces. Returns false, leaving the old file and no temporary file
// behind, when anything fails.
bool WriteFileAtomically(const std::string& path, std::string_view bytes,
                         int permissions = kKeepPermissions);

// Removes the temporary files that writes of path left behind: a process killed (or a machine
// that lost power) between creating the temporary file and renaming it leaves one. Other files
// are left alone.
void RemoveUnfinishedWrites(const std::string& path);

// Reads a whole regular file (see ReadRegularFile); false when it cannot be opened or read, or
// is too large.
bool ReadWholeFile(const std::string& path, std::string& bytes);
