#pragma once

#include <sys/stat.h>

// Who may be trusted with the program's files, as strict shells and login services judge it.

// A folder the program may keep its files in: the user's own or root's, and not writable by
// others unless the sticky bit keeps them from each other's files.
bool IsTrustedFolder(const struct stat& folder);
bool IsTrustedFolder(int fd);

// A link the program may follow: made by the user or by root.
bool IsTrustedLink(const struct stat& link);
