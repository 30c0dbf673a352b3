#include "platform/file/LockFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/file/FileCalls.h"

namespace {

// How often a lock is taken again when its file was removed between the open and the lock.
constexpr int kAttempts = 8;

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

LockFile::~LockFile() {
  Release();
}

LockFile::LockFile(LockFile&& other) noexcept
    : folder_(std::exchange(other.folder_, -1)),
      fd_(std::exchange(other.fd_, -1)),
      holder_(std::exchange(other.holder_, 0)) {}

LockFile& LockFile::operator=(LockFile&& other) noexcept {
  if (this != &other) {
    Release();
    folder_ = std::exchange(other.folder_, -1);
    fd_ = std::exchange(other.fd_, -1);
    holder_ = std::exchange(other.holder_, 0);
  }
  return *this;
}

LockFile::Outcome LockFile::Take(int folder, bool create, int& error) {
  Release();
  const int flags = create ? O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC
                           : O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const CallResult opened = OpenAtCall(folder, kName, flags, 0600);
    if (!opened.Ok()) {
      if (!create && opened.Error == ENOENT) return Outcome::Absent;
      error = opened.Error;
      return Outcome::Failed;
    }
    const int fd = static_cast<int>(opened.Value);
    struct stat held {};
    if (!create && (::fstat(fd, &held) != 0 || held.st_uid != ::geteuid())) {
      ::close(fd);
      return Outcome::Absent;
    }
    const CallResult locked = FlockCall(fd, LOCK_EX | LOCK_NB);
    if (!locked.Ok()) {
      ::close(fd);
      if (locked.Error == EWOULDBLOCK) return Outcome::Taken;
      error = locked.Error;
      return Outcome::Failed;
    }
    // The holder before may have removed the name between the open and the lock: a lock on a
    // file nobody finds any more keeps nobody out.
    struct stat named {};
    if (::fstat(fd, &held) == 0 && ::fstatat(folder, kName, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        SameFile(held, named)) {
      folder_ = folder;
      fd_ = fd;
      holder_ = ::getpid();
      return Outcome::Held;
    }
    ::close(fd);
    if (!create) return Outcome::Absent;
  }
  error = EAGAIN;
  return Outcome::Failed;
}

void LockFile::Release() {
  if (fd_ < 0) return;
  // Removed while still locked, so that the next copy makes a file of its own and never locks
  // this one after it is gone.
  if (holder_ == ::getpid()) {
    struct stat held {};
    struct stat named {};
    if (::fstat(fd_, &held) == 0 && ::fstatat(folder_, kName, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        SameFile(held, named)) {
      ::unlinkat(folder_, kName, 0);
    }
  }
  ::close(fd_);
  fd_ = -1;
  folder_ = -1;
  holder_ = 0;
}
