#pragma once

#include <string>
#include <string_view>

#include "platform/file/FileCalls.h"

// The temporary files that an atomic replacement of a file writes first: the file's name, ".tmp"
// and six digits, beside the file.

// Creates a new temporary file for the file name in the folder; O_EXCL makes sure it is ours and
// not a planted link. Returns its descriptor (or the error) and its name.
CallResult CreateTemporaryFile(int folder, const std::string& name, std::string& temporaryName);

// Gives the file fromName in fromFolder a second name, a temporary one of name in folder (a
// hard link, not followed through a symbolic link). Returns 0, or the error of the link: a file
// system without hard links, or two folders on different file systems, refuse it.
int LinkTemporaryFile(int fromFolder, const std::string& fromName, int folder,
                      const std::string& name, std::string& temporaryName);

// Whether entry is the name of one of the temporary files for the file called target.
bool IsTemporaryFileOf(std::string_view entry, const std::string& target);
