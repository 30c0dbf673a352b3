#include "platform/file/BackupFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/file/FileFaults.h"
#include "platform/file/RegularFile.h"
#include "platform/file/ReplaceFile.h"
#include "platform/file/TemporaryFile.h"

bool CopyBackup(const std::string& path, const std::string& backupPath) {
  std::string bytes;
  int permissions = 0;
  if (ReadRegularFile(path, bytes, kMostFileBytes, &permissions) != FileRead::Read) return false;
  return ReplaceFile(backupPath, bytes, permissions | 0200).Ok();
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

bool BackUpFile(const std::string& path, const std::string& backupPath,
                std::optional<FileSpot>& pending) {
  FileSpot file = FileSpot::Of(path);
  if (!file.FollowLinksForWriting() || !MayBecomeBackup(file)) {
    return CopyBackup(path, backupPath);
  }
  FileSpot backup = FileSpot::Of(backupPath);
  struct stat old {};
  bool exists = false;
  if (!backup.FollowLinksForWriting() || !backup.MayReplace(old, exists)) return false;

  std::string temporary;
  if (LinkTemporaryFile(file.Folder(), file.Name(), backup.Folder(), backup.Name(), temporary) !=
      0) {
    return CopyBackup(path, backupPath);
  }
  FileStep();
  if (::renameat(backup.Folder(), temporary.c_str(), backup.Folder(), backup.Name().c_str()) != 0) {
    FileStep();
    ::unlinkat(backup.Folder(), temporary.c_str(), 0);
    return false;
  }
  pending.emplace(std::move(backup));
  return true;
}
