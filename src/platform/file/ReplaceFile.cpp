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

bool ReplaceFile(const std::string& path, std::string_view bytes, int permissions) {
  FileSpot spot = FileSpot::Of(path);
  if (!spot.FollowLinksForWriting()) return false;
  struct stat old {};
  bool exists = false;
  if (!MayReplace(spot, old, exists)) return false;

  std::string temporary;
  const int fd = CreateTemporaryFile(spot.Folder(), spot.Name(), temporary);
  if (fd < 0) return false;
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
  bool ok = WriteAll(fd, put) && fault < 0 && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (ok) {
    ok = ::renameat(spot.Folder(), temporary.c_str(), spot.Folder(), spot.Name().c_str()) == 0;
  }
  if (!ok) {
    ::unlinkat(spot.Folder(), temporary.c_str(), 0);
    return false;
  }
  // Make the rename itself durable (a folder held only for reaching its files cannot be synced,
  // and then the rename is as durable as the file system makes it anyway).
  ::fsync(spot.Folder());
  return true;
}

void SetWriteFaultHook(std::function<std::int64_t(const std::string& path)> hook) {
  WriteFaultHook() = std::move(hook);
}
