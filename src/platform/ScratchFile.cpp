#include "platform/ScratchFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

ScratchFile::ScratchFile(const char* name) : name_(name) {
  const int fd = open(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return;
  struct stat info {};
  if (fstat(fd, &info) == 0) {
    created_ = true;
    device_ = info.st_dev;
    inode_ = info.st_ino;
  }
  close(fd);
  // The file is ours but cannot be recognised later: take it away at once.
  if (!created_) unlink(name);
}

ScratchFile::~ScratchFile() {
  if (!created_) return;
  // Someone may have replaced the file meanwhile; a file that is not ours stays.
  struct stat info {};
  if (lstat(name_.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return;
  if (info.st_dev != device_ || info.st_ino != inode_) return;
  unlink(name_.c_str());
}
