#include "platform/file/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/file/FileSpot.h"

namespace {

// Closes the descriptor at the end of the read, whichever way it ends.
struct ReadDescriptor {
  int fd;
  ~ReadDescriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

FileRead ReadRegularFile(const std::string& path, std::string& bytes, size_t most,
                         int* permissions) {
  bytes.clear();
  FileSpot spot = FileSpot::Of(path);
  if (!spot.IsValid()) return FileRead::CannotOpen;
  ReadDescriptor file{
      ::openat(spot.Folder(), spot.Name().c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  if (file.fd < 0) return FileRead::CannotOpen;
  struct stat info {};
  if (::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) return FileRead::CannotOpen;
  if (static_cast<unsigned long long>(info.st_size) > most) return FileRead::TooLarge;
  if (permissions) *permissions = static_cast<int>(info.st_mode & 07777);

  // Read straight into the result, sized from the file, so that a large file is read in one
  // call and copied once; one spare byte lets that call already see the end. A file that grows
  // while it is read is read up to one byte past the bound.
  bytes.resize(static_cast<size_t>(info.st_size) + 1);
  size_t used = 0;
  for (;;) {
    if (used == bytes.size()) {
      if (used > most) break;
      bytes.resize(std::min(bytes.size() * 2, most + 1));
    }
    const ssize_t got = ::read(file.fd, bytes.data() + used, bytes.size() - used);
    if (got < 0) {
      if (errno == EINTR) continue;
      bytes.clear();
      return FileRead::CannotOpen;
    }
    if (got == 0) break;
    used += static_cast<size_t>(got);
  }
  if (used > most) {
    bytes.clear();
    return FileRead::TooLarge;
  }
  bytes.resize(used);
  return FileRead::Read;
}
