#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/file/ReplaceFile.h"

// Replaces the file at path with bytes as a whole or not at all (see ReplaceFile): a crash, a
// power loss or a full disk leaves either the old file or the new one, never a torn one. A file
// whose owner may not write it is not replaced. The new file gets the given permission bits, or
// keeps those of the file it replaces. When anything fails it leaves the old file and no
// temporary file behind, and says why.
WriteResult WriteFileAtomically(const std::string& path, std::string_view bytes,
                                int permissions = kKeepPermissions);

// Replaces the file at path with bytes as WriteFileAtomically does, after making backupPath a
// whole copy of the file as it was (see BackUpFile): where the file system allows, the old file
// itself becomes the backup, and one folder sync makes both durable. A backup that cannot be
// made does not stop the write; backup, when given, gets whether it was made and if not, why.
// Says whether the file was replaced, and if not, why.
WriteResult WriteFileKeepingBackup(const std::string& path, const std::string& backupPath,
                                   std::string_view bytes, WriteResult* backup = nullptr);

// Removes the temporary files that writes of path left behind: a process killed (or a machine
// that lost power) between creating the temporary file and renaming it leaves one. Other files
// are left alone.
void RemoveUnfinishedWrites(const std::string& path);

// Makes writes fail part-way, as a full disk does: given the path of a write about to start,
// the hook answers how many bytes may go into the file before the fault, or −1 for none. The
// platform context installs its test switch here for as long as it exists.
void SetWriteFaultHook(std::function<std::int64_t(const std::string& path)> hook);

// Reads a whole regular file (see ReadRegularFile); false when it cannot be opened or read, or
// is too large.
bool ReadWholeFile(const std::string& path, std::string& bytes);
