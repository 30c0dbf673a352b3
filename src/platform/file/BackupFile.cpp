#include "platform/file/BackupFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/file/FileFaults.h"
#include "platform/file/RegularFile.h"
#include "platform/file/ReplaceFile.h"
#include "platform/file/TemporaryFile.h"

WriteResult CopyBackup(const std::string& path, const std::string& backupPath) {
  std::string bytes;
  int permissions = 0;
  if (ReadRegularFile(path, bytes, kMostFileBytes, &permissions) != FileRead::Read) {
    // A file not there yet has nothing to keep.
    const FileSpot file = FileSpot::Of(path);
    struct stat info {};
    if (file.IsValid() &&
        ::fstatat(file.Folder(), file.Name().c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 &&
        errno == ENOENT) {
      return WriteResult::Done();
    }
    return WriteResult::Refused();
  }
  return ReplaceFile(backupPath, bytes, permissions | 0200);
}

namespace {

// Whether the file at spot can become its own backup: a regular file that this program can
// read, its owner may write, and that no other name shares (through another name it could be
// written into, and the backup with it).
bool MayBecomeBackup(const FileSpot& file) {
  struct stat info {};
  bool exists = false;
  return file.MayReplace(info, exists) && exists && info.st_nlink == 1;
}

}  // namespace

WriteResult BackUpFile(const std::string& path, const std::string& backupPath,
                       std::optional<FileSpot>& pending) {
  FileSpot file = FileSpot::Of(path);
  if (!file.FollowLinksForWriting() || !MayBecomeBackup(file)) {
    return CopyBackup(path, backupPath);
  }
  FileSpot backup = FileSpot::Of(backupPath);
  struct stat old {};
  bool exists = false;
  if (!backup.FollowLinksForWriting() || !backup.MayReplace(old, exists)) {
    return WriteResult::Refused();
  }

  std::string temporary;
  if (LinkTemporaryFile(file.Folder(), file.Name(), backup.Folder(), backup.Name(), temporary) !=
      0) {
    return CopyBackup(path, backupPath);
  }
  FileStep();
  const CallResult renamed =
      RenameAtCall(backup.Folder(), temporary.c_str(), backup.Folder(), backup.Name().c_str());
  if (!renamed.Ok()) {
    FileStep();
    ::unlinkat(backup.Folder(), temporary.c_str(), 0);
    return WriteResult::Failed({FileCall::RenameAt, renamed.Error});
  }
  pending.emplace(std::move(backup));
  return WriteResult::Done();
}
