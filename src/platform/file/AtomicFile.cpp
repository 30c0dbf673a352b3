#include "platform/file/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/file/FileSpot.h"
#include "platform/file/RegularFile.h"
#include "platform/file/TemporaryFile.h"

WriteResult WriteFileAtomically(const std::string& path, std::string_view bytes, int permissions) {
  return ReplaceFile(path, bytes, permissions);
}

void RemoveUnfinishedWrites(const std::string& path) {
  FileSpot spot = FileSpot::Of(path);
  if (!spot.IsValid()) return;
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

bool ReadWholeFile(const std::string& path, std::string& bytes) {
  return ReadRegularFile(path, bytes) == FileRead::Read;
}
