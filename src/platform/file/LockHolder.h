#pragma once

#include <sys/types.h>

#include <string>

// The process that holds the lock of the program's folder at path (on the folder itself or on
// its lock file), as the kernel lists the locks in locksFile; 0 when none is found or the list
// cannot be read. A copy that answers for a folder is its copy only when it is this process.
pid_t LockHolder(const std::string& folder, const std::string& locksFile = "/proc/locks");
