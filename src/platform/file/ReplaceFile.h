#pragma once

#include <string>
#include <string_view>

#include "platform/file/FileCalls.h"

// The permission bits of ReplaceFile that keep those of the file being replaced (0644, less the
// umask, for a new file).
constexpr int kKeepPermissions = -1;

// Replaces the file at path with bytes so that a crash, a power loss or a full disk leaves
// either the old file or the new one, never a torn one: the bytes go to a new temporary file in
// the same folder, are flushed to the disk, and the temporary file is renamed over the old one.
// A symbolic link is written through: its target is replaced in the target's folder and the link
// stays (see FileSpot::FollowLinksForWriting). Refused when the file there is not a regular file
// or cannot be read (its bytes would be lost without anyone having seen them), or when its owner
// may not write it. When anything fails it leaves the old file and no temporary file behind,
// and says which call failed and why. pendingFolder, when given, is a folder descriptor with a
// change of the caller's that is not yet durable: the replacement's own folder sync covers it
// when it is the same folder, else it is synced as well (also when the replacement fails);
// pendingSynced, when given, gets how that sync went.
WriteResult ReplaceFile(const std::string& path, std::string_view bytes,
                        int permissions = kKeepPermissions, int pendingFolder = -1,
                        CallResult* pendingSynced = nullptr);
