/*
 * Finds which process holds the program's folder lock by reading the kernel's lock list. The
 * folder itself and its lock file are each named the way that list names files. The first
 * exclusive flock line naming either one gives the pid.
 */
#include "platform/file/LockHolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/file/FolderHandle.h"
#include "platform/file/LockFile.h"

namespace {

// A file as /proc/locks names it: major:minor in hex, then the inode.
std::string LockedName(const struct stat& info) {
  char name[64];
  // Device 254:0 with inode 10952880 gives "fe:00:10952880"; %02x only pads, so larger numbers
  // keep all their digits.
  std::snprintf(name, sizeof name, "%02x:%02x:%llu", ::major(info.st_dev), ::minor(info.st_dev),
                static_cast<unsigned long long>(info.st_ino));
  return name;
}

}  // namespace

pid_t LockHolder(const std::string& folder, const std::string& locksFile) {
  const FolderHandle handle = FolderHandle::Open(folder.c_str());
  if (!handle.IsOpen()) return 0;
  std::vector<std::string> names;
  struct stat info {};
  if (::fstat(handle.Fd(), &info) == 0) names.push_back(LockedName(info));
  if (::fstatat(handle.Fd(), LockFile::kName, &info, AT_SYMLINK_NOFOLLOW) == 0)
    names.push_back(LockedName(info));
  std::ifstream locks(locksFile);
  std::string line;
  while (std::getline(locks, line)) {
    // "1: FLOCK  ADVISORY  WRITE 4711 fe:00:10952880 0 EOF"; a waiter's line has "->".
    std::istringstream fields(line);
    std::string number, kind, mode, access, name;
    long pid = 0;
    // A waiter's line has "->" after the number, which shifts the fields so the pid read fails and
    // the line is skipped.
    if (!(fields >> number >> kind >> mode >> access >> pid >> name)) continue;
    if (kind != "FLOCK" || access != "WRITE") continue;
    for (const std::string& locked : names) {
      if (name == locked) return static_cast<pid_t>(pid);
    }
  }
  return 0;
}
