#include "platform/file/ScratchFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

ScratchFile::ScratchFile(const char* name)
    : name_(name), fd_(open(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666)) {}

ScratchFile::~ScratchFile() {
  if (fd_ < 0) return;
  // Someone may have put another file in its place meanwhile; that one stays.
  struct stat ours {};
  struct stat named {};
  if (fstat(fd_, &ours) == 0 && lstat(name_.c_str(), &named) == 0 && ours.st_dev == named.st_dev &&
      ours.st_ino == named.st_ino) {
    unlink(name_.c_str());
  }
  close(fd_);
}
