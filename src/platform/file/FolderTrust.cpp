/*
 * Judges stat results: a folder passes when it is owned by the effective user or root and others
 * cannot write it, unless its sticky bit is set; a link passes on its owner alone.
 */
#include "platform/file/FolderTrust.h"

#include <unistd.h>

namespace {

bool OwnedByUserOrRoot(const struct stat& status) {
  return status.st_uid == ::geteuid() || status.st_uid == 0;
}

}  // namespace

bool IsTrustedFolder(const struct stat& folder) {
  const bool openToOthers = (folder.st_mode & S_IWOTH) && !(folder.st_mode & S_ISVTX);
  return OwnedByUserOrRoot(folder) && !openToOthers;
}

bool IsTrustedFolder(int fd) {
  struct stat folder {};
  return ::fstat(fd, &folder) == 0 && IsTrustedFolder(folder);
}

bool IsTrustedLink(const struct stat& link) {
  return OwnedByUserOrRoot(link);
}
