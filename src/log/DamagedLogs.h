#pragma once

#include <string>

#include "platform/kernel/WinTypes.h"

// The log files that loaded with a bad entry, or with more text after their last counted entry:
// their tail did not reach RunLog, so the first rewrite would lose it. Before that rewrite the
// file is kept aside, unchanged, under a name beside it, and the user is told once where.

// Notes the outcome of a load of the file at path.
void NoteLogLoad(const std::string& path, bool damaged);

// Whether the file at path loaded damaged and is not kept aside yet.
bool IsDamagedLog(const std::string& path);

// Before the file at path is rewritten: keeps it aside when it loaded damaged. False when it
// must be kept but could not be; then it must not be overwritten.
bool KeepDamagedLogAside(const std::string& path);

// Tells the user, once, of every damaged log kept aside since the last call, and of the backups
// that the rewrites could not make (see FailedBackups): the notices after a log's rewrite.
void ShowKeptAsideLogs(HWND owner);
