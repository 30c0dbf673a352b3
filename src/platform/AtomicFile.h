#pragma once

#include <string>
#include <string_view>

// Replaces the file at path with bytes so that a crash, a power loss or a full disk leaves
// either the old file or the new one, never a torn one: the bytes go to a new temporary file in
// the same folder, are flushed to the disk, and the temporary file is renamed over the old one.
// A file that is a symbolic link is replaced in its own folder (the link itself is not followed
// for the temporary file). A file whose owner may not write it is not replaced. Returns false,
// leaving the old file and no temporary file behind, when anything fails.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

// Removes the temporary files that writes of path left behind: a process killed (or a machine
// that lost power) between creating the temporary file and renaming it leaves one. Other files
// are left alone.
void RemoveUnfinishedWrites(const std::string& path);

// Reads a whole file; false when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& bytes);
