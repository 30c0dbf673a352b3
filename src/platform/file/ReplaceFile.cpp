#include "platform/file/ReplaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "platform/file/AtomicFile.h"
#include "platform/file/FileFaults.h"
#include "platform/file/FileSpot.h"
#include "platform/file/TemporaryFile.h"

namespace {

CallResult WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const CallResult written = WriteCall(fd, bytes.data(), bytes.size());
    if (!written.Ok()) return written;
    bytes.remove_prefix(static_cast<size_t>(written.Value));
  }
  return {};
}

std::function<std::int64_t(const std::string&)>& WriteFaultHook() {
  static std::function<std::int64_t(const std::string&)> hook;
  return hook;
}

// The bytes that the next write of path may put down before a fault hits it, or −1.
std::int64_t TakeWriteFault(const std::string& path) {
  return WriteFaultHook() ? WriteFaultHook()(path) : -1;
}

// Makes the changes in folder durable, and those in pending (a folder of the caller's, or −1)
// when it is another folder. A folder held only for reaching its files cannot be synced (nor
// one on a file system without that flush); its changes are then as durable as the file system
// makes them anyway. Any other failure of the folder's flush is told.
CallResult SyncFolders(int folder, int pending, CallResult* pendingSynced) {
  FileStep();
  CallResult synced = FolderFsyncCall(folder);
  if (synced.Error == EBADF || synced.Error == EINVAL) synced = {};
  if (pending < 0) return synced;
  struct stat one {
  }, other{};
  if (::fstat(folder, &one) == 0 && ::fstat(pending, &other) == 0 && one.st_dev == other.st_dev &&
      one.st_ino == other.st_ino) {
    if (pendingSynced) *pendingSynced = synced;
    return synced;
  }
  FileStep();
  CallResult otherSynced = FolderFsyncCall(pending);
  if (otherSynced.Error == EBADF || otherSynced.Error == EINVAL) otherSynced = {};
  if (pendingSynced) *pendingSynced = otherSynced;
  return synced;
}

// The caller's change alone, when the replacement failed.
void SyncPending(int pending, CallResult* pendingSynced) {
  if (pending < 0) return;
  const CallResult synced = SyncFolders(pending, -1, nullptr);
  if (pendingSynced) *pendingSynced = synced;
}

}  // namespace

WriteResult ReplaceFile(const std::string& path, std::string_view bytes, int permissions,
                        int pendingFolder, CallResult* pendingSynced) {
  FileSpot spot = FileSpot::Of(path);
  struct stat old {};
  bool exists = false;
  if (!spot.FollowLinksForWriting() || !spot.MayReplace(old, exists)) {
    SyncPending(pendingFolder, pendingSynced);
    return WriteResult::Refused();
  }

  std::string temporary;
  const CallResult opened = CreateTemporaryFile(spot.Folder(), spot.Name(), temporary);
  if (!opened.Ok()) {
    SyncPending(pendingFolder, pendingSynced);
    return WriteResult::Failed({FileCall::OpenAt, opened.Error});
  }
  const int fd = static_cast<int>(opened.Value);
  if (permissions != kKeepPermissions) {
    ::fchmod(fd, static_cast<mode_t>(permissions) & 07777);
  } else if (exists) {
    ::fchmod(fd, old.st_mode & 07777);
  }

  // A fault cuts the write off after some bytes, or fails its flush when all of them fit; it
  // fails as a full disk does.
  const std::int64_t fault = TakeWriteFault(path);
  std::string_view put = bytes;
  if (fault >= 0 && static_cast<std::uint64_t>(fault) < bytes.size()) {
    put = bytes.substr(0, static_cast<size_t>(fault));
  }
  FileError error;
  FileStep();
  if (const CallResult written = WriteAll(fd, put); !written.Ok()) {
    error = {FileCall::Write, written.Error};
  } else if (fault >= 0) {
    error = {FileCall::Write, ENOSPC};
  } else {
    FileStep();
    if (const CallResult flushed = FsyncCall(fd); !flushed.Ok()) {
      error = {FileCall::Fsync, flushed.Error};
    }
  }
  if (::close(fd) != 0 && error.Error == 0) error = {FileCall::Fsync, errno};
  if (error.Error == 0) {
    FileStep();
    const CallResult renamed =
        RenameAtCall(spot.Folder(), temporary.c_str(), spot.Folder(), spot.Name().c_str());
    if (!renamed.Ok()) error = {FileCall::RenameAt, renamed.Error};
  }
  if (error.Error != 0) {
    FileStep();
    ::unlinkat(spot.Folder(), temporary.c_str(), 0);
    SyncPending(pendingFolder, pendingSynced);
    return WriteResult::Failed(error);
  }
  // Make the rename itself durable, and the caller's change with it.
  const CallResult synced = SyncFolders(spot.Folder(), pendingFolder, pendingSynced);
  if (!synced.Ok()) return WriteResult::Failed({FileCall::FolderFsync, synced.Error});
  return WriteResult::Done();
}

void SetWriteFaultHook(std::function<std::int64_t(const std::string& path)> hook) {
  WriteFaultHook() = std::move(hook);
}
