/*
 * Owns or borrows one folder descriptor; moves hand it over and leave the source empty and not
 * owning.
 */
#include "platform/file/FolderHandle.h"

#include <fcntl.h>
#include <unistd.h>

#include <utility>

FolderHandle::~FolderHandle() {
  Close();
}

FolderHandle::FolderHandle(FolderHandle&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), owned_(std::exchange(other.owned_, false)) {}

FolderHandle& FolderHandle::operator=(FolderHandle&& other) noexcept {
  if (this != &other) {
    // The held descriptor is released before taking the other's; the self check keeps a self-move
    // from closing it.
    Close();
    fd_ = std::exchange(other.fd_, -1);
    owned_ = std::exchange(other.owned_, false);
  }
  return *this;
}

FolderHandle FolderHandle::Open(const char* path, int at) {
  int fd = ::openat(at, path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder that may be passed through but not listed still gives its files by name.
  if (fd < 0) fd = ::openat(at, path, O_PATH | O_DIRECTORY | O_CLOEXEC);
  return fd < 0 ? FolderHandle() : FolderHandle(fd);
}

void FolderHandle::Close() {
  // A lent descriptor is left open for its owner.
  if (owned_ && fd_ >= 0) ::close(fd_);
  fd_ = -1;
  owned_ = false;
}
