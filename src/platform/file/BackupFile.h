#pragma once

#include <optional>
#include <string>

#include "platform/file/FileCalls.h"
#include "platform/file/FileSpot.h"

// Makes the file at backupPath a whole copy of the file at path as it is now, replacing the
// backup as a whole or not at all; a backup that ReplaceFile would not replace stays. Where
// both lie on one file system with hard links and nothing else links to the file, the file
// itself becomes the backup: a second name for it is renamed over the backup, and no byte is
// copied. This stays a copy because the file is only ever replaced, never written into. That
// rename is not yet durable: pending gets the backup's spot, whose folder the caller's next
// sync must cover. Elsewhere (no hard links, another file system, a file with other links or
// without its owner's write permission) the bytes are copied and made durable here, with the
// file's permission bits and its owner's write bit. Done when the backup was made or there is
// nothing to keep (a file missing at path leaves the backup as it was), else why not.
WriteResult BackUpFile(const std::string& path, const std::string& backupPath,
                       std::optional<FileSpot>& pending);

// Makes backupPath a whole copy of the bytes of the file at path now, made durable, with the
// file's permission bits and its owner's write bit (so that a file protected against writing
// does not leave a backup that can never be refreshed). Done also when there is no file at path;
// refused when it cannot be read, or failed as the backup's replacement failed.
WriteResult CopyBackup(const std::string& path, const std::string& backupPath);
