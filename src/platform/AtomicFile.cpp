#include "platform/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <random>

#include "platform/Platform.h"
#include "platform/PlatformCore.h"

namespace {

std::string FolderOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// The bytes that the next write of path may put down before the test's fault hits it, or −1
// when no fault is set for it. A fault hits once.
std::int64_t TakeWriteFault(const std::string& path) {
  if (!Platform::Exists()) return -1;
  PlatformCore& core = Platform::Current().Core();
  if (core.writeFaultAfterBytes < 0) return -1;
  if (!core.writeFaultPath.empty() && core.writeFaultPath != path) return -1;
  const std::int64_t bytes = core.writeFaultAfterBytes;
  core.writeFaultAfterBytes = -1;
  return bytes;
}

constexpr const char* kTemporaryMark = ".tmp";
constexpr size_t kTemporaryDigits = 6;

// Whether name is the name of one of our temporary files for the file called target.
bool IsTemporaryOf(std::string_view name, const std::string& target) {
  const size_t stem = target.size() + std::char_traits<char>::length(kTemporaryMark);
  if (name.size() != stem + kTemporaryDigits || !name.starts_with(target) ||
      name.substr(target.size(), stem - target.size()) != kTemporaryMark) {
    return false;
  }
  for (char c : name.substr(stem)) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Opens a new temporary file beside path; O_EXCL makes sure it is ours and not a planted link.
int CreateTemporary(const std::string& path, std::string& tempPath) {
  static std::minstd_rand generator{static_cast<unsigned>(::getpid())};
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, "%s%0*u", kTemporaryMark,
                  static_cast<int>(kTemporaryDigits), static_cast<unsigned>(generator() % 1000000));
    tempPath = path + suffix;
    int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
  // A file without its owner's write permission is protected: the rename would go around that
  // protection (and for root the permission bits do not count at all), so refuse here.
  struct stat old {};
  const bool exists = ::stat(path.c_str(), &old) == 0;
  if (exists && (old.st_mode & S_IWUSR) == 0) return false;

  std::string tempPath;
  int fd = CreateTemporary(path, tempPath);
  if (fd < 0) return false;

  // Keep the permissions of the file being replaced.
  if (exists) ::fchmod(fd, old.st_mode & 07777);

  // A fault cuts the write off after some bytes, or fails its flush when all of them fit.
  const std::int64_t fault = TakeWriteFault(path);
  std::string_view put = bytes;
  if (fault >= 0 && static_cast<std::uint64_t>(fault) < bytes.size()) {
    put = bytes.substr(0, static_cast<size_t>(fault));
  }
  bool ok = WriteAll(fd, put) && fault < 0 && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (ok) ok = ::rename(tempPath.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(tempPath.c_str());
    return false;
  }
  // Make the rename itself durable.
  int dir = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

void RemoveUnfinishedWrites(const std::string& path) {
  const std::string folder = FolderOf(path);
  const std::string target = path.substr(path.find_last_of('/') + 1);
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    if (IsTemporaryOf(entry->d_name, target)) ::unlinkat(::dirfd(dir), entry->d_name, 0);
  }
  ::closedir(dir);
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // Read straight into the result, sized from the file, so that a large file is read in one
  // call and copied once; one spare byte lets that call already see the end.
  struct stat info {};
  size_t room = 65536;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
    room = static_cast<size_t>(info.st_size) + 1;
  bytes.resize(room);
  size_t used = 0;
  for (;;) {
    if (used == bytes.size()) bytes.resize(bytes.size() * 2);
    ssize_t got = ::read(fd, bytes.data() + used, bytes.size() - used);
    if (got < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      bytes.clear();
      return false;
    }
    if (got == 0) break;
    used += static_cast<size_t>(got);
  }
  ::close(fd);
  bytes.resize(used);
  return true;
}
