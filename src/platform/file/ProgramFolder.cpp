#include "platform/file/ProgramFolder.h"

#include "platform/file/HeldProgramFolder.h"

#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "platform/file/FolderTrust.h"
#include "platform/kernel/ServiceSlot.h"

namespace {

// The folder the platform context holds while the program runs.
using HeldFolder = ServiceSlot<HeldProgramFolder>;

}  // namespace

std::string ProgramFolder::CurrentPath() {
  std::unique_ptr<char, decltype(&::free)> path(::getcwd(nullptr, 0), &::free);
  if (!path) return "./";
  std::string text = path.get();
  if (text.empty() || text.back() != '/') text += '/';
  return text;
}

ProgramFolder::Claim ProgramFolder::ClaimCurrent() {
  std::unique_ptr<ProgramFolder>& held = HeldFolder::Get().Folder;
  held.reset();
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
  held = std::make_unique<ProgramFolder>(CurrentPath(), std::move(folder), locked);
  return Claim::Held;
}

void ProgramFolder::Release() {
  if (HeldProgramFolder* held = HeldFolder::Find()) held->Folder.reset();
}

const ProgramFolder* ProgramFolder::Current() {
  HeldProgramFolder* held = HeldFolder::Find();
  return held ? held->Folder.get() : nullptr;
}
