/*
 * Resolves a path to an open folder and a name, and checks whether the file there may be replaced.
 * Of splits at the last slash, so "/a/b.txt" gives "/a/" and "b.txt"; a bare name uses the current
 * folder, and a folder equal to the program folder's path borrows its descriptor.
 */
#include "platform/file/FileSpot.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <utility>

#include "platform/file/FolderTrust.h"
#include "platform/file/ProgramFolder.h"

namespace {

constexpr int kMostLinks = 16;

// Splits a path into its folder ("" for none) and its last name.
std::pair<std::string, std::string> Split(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return {"", path};
  return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

}  // namespace

FileSpot FileSpot::Of(const std::string& path) {
  auto [folder, name] = Split(path);
  if (folder.empty()) return FileSpot(FolderHandle::Open("."), name);
  if (const ProgramFolder* program = ProgramFolder::Current()) {
    if (program->Fd() != -1 && program->Path() == folder) {
      return FileSpot(FolderHandle(program->Fd(), false), name);
    }
  }
  return FileSpot(FolderHandle::Open(folder.c_str()), name);
}

bool FileSpot::MayReplace(struct stat& old, bool& exists) const {
  exists = ::fstatat(Folder(), name_.c_str(), &old, 0) == 0;
  // Only an absent file counts as replaceable; any other stat failure refuses.
  if (!exists) return errno == ENOENT;
  return S_ISREG(old.st_mode) && (old.st_mode & S_IWUSR) != 0 &&
         ::faccessat(Folder(), name_.c_str(), R_OK, AT_EACCESS) == 0;
}

bool FileSpot::FollowLinksForWriting() {
  // At most 17 names are examined, the first and 16 links, before the chain counts as endless.
  for (int hop = 0; hop <= kMostLinks; ++hop) {
    if (!IsValid()) return false;
    struct stat link {};
    // Nothing to stat at this name means no further link, so the spot rests here.
    if (::fstatat(Folder(), name_.c_str(), &link, AT_SYMLINK_NOFOLLOW) != 0) return true;
    if (!S_ISLNK(link.st_mode)) return true;
    // A link another user made may point anywhere: the program never writes through it.
    if (!IsTrustedLink(link)) return false;

    std::string target(static_cast<size_t>(link.st_size) + 256, '\0');
    const ssize_t size = ::readlinkat(Folder(), name_.c_str(), target.data(), target.size());
    // A result that fills the buffer may be cut short, and is refused.
    if (size <= 0 || static_cast<size_t>(size) >= target.size()) return false;
    target.resize(static_cast<size_t>(size));

    auto [targetFolder, targetName] = Split(target);
    // A relative target folder opens from the link's folder; a target without a folder stays in
    // it.
    if (!targetFolder.empty()) folder_ = FolderHandle::Open(targetFolder.c_str(), Folder());
    name_ = targetName;
    followed_ = true;
  }
  return false;
}
