#include "platform/file/ProgramFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/file/HeldProgramFolder.h"

#include <cerrno>
#include <memory>

#include "platform/file/FileCalls.h"
#include "platform/file/FolderTrust.h"
#include "platform/kernel/ServiceSlot.h"

namespace {

// The folder the platform context holds while the program runs.
using HeldFolder = ServiceSlot<HeldProgramFolder>;

bool OnlyEntered(int folder) {
  const int flags = ::fcntl(folder, F_GETFL);
  return flags != -1 && (flags & O_PATH) != 0;
}

ProgramFolder::Claim Refused(LockFile::Outcome outcome) {
  return outcome == LockFile::Outcome::Taken ? ProgramFolder::Claim::Taken
                                             : ProgramFolder::Claim::Unlockable;
}

}  // namespace

std::string ProgramFolder::CurrentPath() {
  std::unique_ptr<char, decltype(&::free)> path(::getcwd(nullptr, 0), &::free);
  if (!path) return "./";
  std::string text = path.get();
  if (text.empty() || text.back() != '/') text += '/';
  return text;
}

ProgramFolder::Claim ProgramFolder::ClaimCurrent(int& error) {
  std::unique_ptr<ProgramFolder>& held = HeldFolder::Get().Folder;
  held.reset();
  FolderHandle folder = FolderHandle::Open(".");
  if (!folder.IsOpen()) {
    error = errno;
    return Claim::Unlockable;
  }
  if (!IsTrustedFolder(folder.Fd())) return Claim::Untrusted;
  // Any doubt refuses the start: two copies unlocked would overwrite each other's runs.
  LockFile lock;
  if (OnlyEntered(folder.Fd())) {
    const LockFile::Outcome outcome = lock.Take(folder.Fd(), true, error);
    if (outcome != LockFile::Outcome::Held) return Refused(outcome);
  } else {
    // The lock goes with the descriptor, also when the program is killed.
    const CallResult locked = FlockCall(folder.Fd(), LOCK_EX | LOCK_NB);
    if (!locked.Ok()) {
      error = locked.Error;
      return locked.Error == EWOULDBLOCK ? Claim::Taken : Claim::Unlockable;
    }
    // A copy that found the folder only enterable (before its mode changed) holds the file.
    const LockFile::Outcome outcome = lock.Take(folder.Fd(), false, error);
    if (outcome == LockFile::Outcome::Taken) return Claim::Taken;
  }
  held = std::make_unique<ProgramFolder>(CurrentPath(), std::move(folder), std::move(lock));
  return Claim::Held;
}

void ProgramFolder::Release() {
  if (HeldProgramFolder* held = HeldFolder::Find()) held->Folder.reset();
}

const ProgramFolder* ProgramFolder::Current() {
  HeldProgramFolder* held = HeldFolder::Find();
  return held ? held->Folder.get() : nullptr;
}
