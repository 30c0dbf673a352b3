#include "platform/file/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <optional>

#include "platform/file/BackupFile.h"
#include "platform/file/FileSpot.h"
#include "platform/file/RegularFile.h"
#include "platform/file/TemporaryFile.h"

WriteResult WriteFileAtomically(const std::string& path, std::string_view bytes, int permissions) {
  return ReplaceFile(path, bytes, permissions);
}

WriteResult WriteFileKeepingBackup(const std::string& path, const std::string& backupPath,
                                   std::string_view bytes, WriteResult* backup) {
  std::optional<FileSpot> pending;
  WriteResult backedUp = BackUpFile(path, backupPath, pending);
  CallResult pendingSynced;
  const WriteResult written =
      ReplaceFile(path, bytes, kKeepPermissions, pending ? pending->Folder() : -1, &pendingSynced);
  // The backup's rename is durable only with its folder's flush.
  if (backedUp && !pendingSynced.Ok())
    backedUp = WriteResult::Failed({FileCall::FolderFsync, pendingSynced.Error});
  if (backup) *backup = backedUp;
  return written;
}

namespace {

// Removes the temporary files of the file at spot from its folder.
void RemoveTemporaryFiles(const FileSpot& spot) {
  // The listing gets a descriptor of its own; the folder's may be the program's held one.
  const int listed = ::openat(spot.Folder(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listed < 0) return;
  DIR* dir = ::fdopendir(listed);
  if (!dir) {
    ::close(listed);
    return;
  }
  while (const dirent* entry = ::readdir(dir)) {
    if (IsTemporaryFileOf(entry->d_name, spot.Name())) ::unlinkat(::dirfd(dir), entry->d_name, 0);
  }
  ::closedir(dir);
}

}  // namespace

void RemoveUnfinishedWrites(const std::string& path) {
  FileSpot spot = FileSpot::Of(path);
  if (!spot.IsValid()) return;
  RemoveTemporaryFiles(spot);
  // A linked file is replaced beside its target, and the write leaves its temporary file there.
  FileSpot target = FileSpot::Of(path);
  if (target.FollowLinksForWriting() && target.Followed()) RemoveTemporaryFiles(target);
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
  return ReadRegularFile(path, bytes) == FileRead::Read;
}
