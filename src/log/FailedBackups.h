#pragma once

#include <string>

#include "platform/file/FileCalls.h"
#include "platform/kernel/WinTypes.h"

// The backups of the logs that a minute record could not make: the record itself went on, but
// the backup is older than the user thinks. Each is told once, until a backup of it is made
// again.

// Notes how the backup at backupPath came out of a log's rewrite.
void NoteBackup(const std::string& backupPath, const WriteResult& result);

// Tells the user, once, of every backup that failed since it was last made.
void ShowFailedBackups(HWND owner);
