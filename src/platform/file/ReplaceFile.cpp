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

// Whether the file that is there may be replaced: nothing there, or a regular file that this
// program can read and that its owner may write. A file without its owner's write permission is
// protected: the rename would go around that protection (and for root the permission bits do
// not count at all).
bool MayReplace(const FileSpot& spot, struct stat& old, bool& exists) {
  exists = ::fstatat(spot.Folder(), spot.Name().c_str(), &old, 0) == 0;
  if (!exists) return errno == ENOENT;
  return S_ISREG(old.st_mode) && (old.st_mode & S_IWUSR) != 0 &&
         ::faccessat(spot.Folder(), spot.Name().c_str(), R_OK, AT_EACCESS) == 0;
}

}  // namespace

WriteResult ReplaceFile(const std::string& path, std::string_view bytes, int permissions) {
  FileSpot spot = FileSpot::Of(path);
  if (!spot.FollowLinksForWriting()) return WriteResult::Refused();
  struct stat old {};
  bool exists = false;
  if (!MayReplace(spot, old, exists)) return WriteResult::Refused();

  std::string temporary;
  const CallResult opened = CreateTemporaryFile(spot.Folder(), spot.Name(), temporary);
  if (!opened.Ok()) return WriteResult::Failed({FileCall::OpenAt, opened.Error});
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
  if (const CallResult written = WriteAll(fd, put); !written.Ok()) {
    error = {FileCall::Write, written.Error};
  } else if (fault >= 0) {
    error = {FileCall::Write, ENOSPC};
  } else if (const CallResult flushed = FsyncCall(fd); !flushed.Ok()) {
    error = {FileCall::Fsync, flushed.Error};
  }
  if (::close(fd) != 0 && error.Error == 0) error = {FileCall::Fsync, errno};
  if (error.Error == 0) {
    const CallResult renamed =
        RenameAtCall(spot.Folder(), temporary.c_str(), spot.Folder(), spot.Name().c_str());
    if (!renamed.Ok()) error = {FileCall::RenameAt, renamed.Error};
  }
  if (error.Error != 0) {
    ::unlinkat(spot.Folder(), temporary.c_str(), 0);
    return WriteResult::Failed(error);
  }
  // Make the rename itself durable. A folder held only for reaching its files cannot be
  // flushed (and one on a file system without that flush needs none): then the rename is as
  // durable as the file system makes it anyway. Any other failure is a failed write.
  const CallResult synced = FolderFsyncCall(spot.Folder());
  if (!synced.Ok() && synced.Error != EBADF && synced.Error != EINVAL) {
    return WriteResult::Failed({FileCall::FolderFsync, synced.Error});
  }
  return WriteResult::Done();
}

void SetWriteFaultHook(std::function<std::int64_t(const std::string& path)> hook) {
  WriteFaultHook() = std::move(hook);
}
