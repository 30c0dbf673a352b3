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

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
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
// when it is another folder. A folder held only for reaching its files cannot be synced; its
// changes are then as durable as the file system makes them anyway.
void SyncFolders(int folder, int pending) {
  FileStep();
  ::fsync(folder);
  if (pending < 0) return;
  struct stat one {
  }, other{};
  if (::fstat(folder, &one) == 0 && ::fstat(pending, &other) == 0 && one.st_dev == other.st_dev &&
      one.st_ino == other.st_ino) {
    return;
  }
  FileStep();
  ::fsync(pending);
}

}  // namespace

bool ReplaceFile(const std::string& path, std::string_view bytes, int permissions,
                 int pendingFolder) {
  FileSpot spot = FileSpot::Of(path);
  struct stat old {};
  bool exists = false;
  if (!spot.FollowLinksForWriting() || !spot.MayReplace(old, exists)) {
    if (pendingFolder >= 0) SyncFolders(pendingFolder, -1);
    return false;
  }

  std::string temporary;
  const int fd = CreateTemporaryFile(spot.Folder(), spot.Name(), temporary);
  if (fd < 0) {
    if (pendingFolder >= 0) SyncFolders(pendingFolder, -1);
    return false;
  }
  if (permissions != kKeepPermissions) {
    ::fchmod(fd, static_cast<mode_t>(permissions) & 07777);
  } else if (exists) {
    ::fchmod(fd, old.st_mode & 07777);
  }

  // A fault cuts the write off after some bytes, or fails its flush when all of them fit.
  const std::int64_t fault = TakeWriteFault(path);
  std::string_view put = bytes;
  if (fault >= 0 && static_cast<std::uint64_t>(fault) < bytes.size()) {
    put = bytes.substr(0, static_cast<size_t>(fault));
  }
  FileStep();
  bool ok = WriteAll(fd, put) && fault < 0;
  if (ok) FileStep();
  ok = ok && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (ok) {
    FileStep();
    ok = ::renameat(spot.Folder(), temporary.c_str(), spot.Folder(), spot.Name().c_str()) == 0;
  }
  if (!ok) {
    FileStep();
    ::unlinkat(spot.Folder(), temporary.c_str(), 0);
    if (pendingFolder >= 0) SyncFolders(pendingFolder, -1);
    return false;
  }
  // Make the rename itself durable, and the caller's change with it.
  SyncFolders(spot.Folder(), pendingFolder);
  return true;
}

void SetWriteFaultHook(std::function<std::int64_t(const std::string& path)> hook) {
  WriteFaultHook() = std::move(hook);
}
