/*
 * Keeps a file under a new name in the folder its path names, trying stem, stem-2 … stem-999 until
 * a name is free. Each name is first tried as a hard link to the file. When linkat fails for a
 * reason other than a taken name, the file is read once through ReadRegularFile and written as a
 * new copy with its permission bits. Any success syncs the folder before the path is returned.
 */
#include "platform/file/KeepAside.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <string_view>

#include "platform/file/FileSpot.h"
#include "platform/file/RegularFile.h"
#include "platform/kernel/TimeApi.h"

namespace {

std::string Stamp() {
  const std::time_t now = static_cast<std::time_t>(CurrentTime());
  std::tm local{};
  ::localtime_r(&now, &local);
  char text[32];
  // Minute precision: two keeps of one file within the same minute share the stem, and the second
  // one takes "-2".
  std::strftime(text, sizeof text, "%Y%m%d-%H%M", &local);
  return text;
}

// A new file of that name with the bytes, or false (also when the name is taken).
bool WriteNew(int folder, const std::string& name, std::string_view bytes, int permissions) {
  const int fd =
      ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
               static_cast<mode_t>(permissions));
  if (fd < 0) return false;
  bool ok = true;
  while (ok && !bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    // An interrupted write is retried; a write of zero bytes counts as a failure, so the loop
    // cannot spin.
    if (written < 0 && errno == EINTR) continue;
    ok = written > 0;
    if (ok) bytes.remove_prefix(static_cast<size_t>(written));
  }
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  // A partly written copy is removed, so no truncated file is left under the new name.
  if (!ok) ::unlinkat(folder, name.c_str(), 0);
  return ok;
}

}  // namespace

std::optional<std::string> KeepFileAside(const std::string& path, const std::string& label) {
  FileSpot beside = FileSpot::Of(path);
  FileSpot file = FileSpot::Of(path);
  if (!beside.IsValid() || !file.FollowLinksForWriting()) return std::nullopt;
  struct stat info {};
  if (::fstatat(file.Folder(), file.Name().c_str(), &info, 0) != 0) {
    // Nothing to keep is not a failure: the caller gets an empty path.
    if (errno == ENOENT) return "";
    return std::nullopt;
  }
  const std::string stem = beside.Name() + "." + label + "-" + Stamp();
  const std::string folder = path.substr(0, path.size() - beside.Name().size());

  std::string copy;
  bool copied = false;
  int permissions = 0600;
  for (int n = 1; n < 1000; ++n) {
    const std::string name = n == 1 ? stem : stem + "-" + std::to_string(n);
    if (::linkat(file.Folder(), file.Name().c_str(), beside.Folder(), name.c_str(), 0) == 0) {
      ::fsync(beside.Folder());
      return folder + name;
    }
    if (errno == EEXIST) continue;
    // A file system without links (or the file on another one): keep a copy instead.
    if (!copied) {
      if (ReadRegularFile(path, copy, kMostFileBytes, &permissions) != FileRead::Read) {
        return std::nullopt;
      }
      copied = true;
    }
    if (WriteNew(beside.Folder(), name, copy, permissions)) {
      ::fsync(beside.Folder());
      return folder + name;
    }
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}
