#include "platform/file/ProgramFolder.h"

#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "platform/core/Platform.h"
#include "platform/core/PlatformCore.h"
#include "platform/file/FolderTrust.h"

std::string ProgramFolder::CurrentPath() {
  std::unique_ptr<char, decltype(&::free)> path(::getcwd(nullptr, 0), &::free);
  if (!path) return "./";
  std::string text = path.get();
  if (text.empty() || text.back() != '/') text += '/';
  return text;
}

ProgramFolder::Claim ProgramFolder::ClaimCurrent() {
  PlatformCore& core = Platform::Current().Core();
  core.HeldFolder().reset();
  FolderHandle folder = FolderHandle::Open(".");
  bool locked = false;
  if (folder.IsOpen()) {
    if (!IsTrustedFolder(folder.Fd())) return Claim::Untrusted;
    // The lock sits on the folder itself, so no file of its own is left in the user's folder;
    // it goes with the descriptor, also when the program is killed.
    if (::flock(folder.Fd(), LOCK_EX | LOCK_NB) == 0) {
      locked = true;
    } else if (errno == EWOULDBLOCK) {
      return Claim::Taken;
    }
  }
  core.HeldFolder() = std::make_unique<ProgramFolder>(CurrentPath(), std::move(folder), locked);
  return Claim::Held;
}

void ProgramFolder::Release() {
  if (Platform::Exists()) Platform::Current().Core().HeldFolder().reset();
}

const ProgramFolder* ProgramFolder::Current() {
  if (!Platform::Exists()) return nullptr;
  return Platform::Current().Core().HeldFolder().get();
}
