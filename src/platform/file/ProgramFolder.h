#pragma once

#include <string>
#include <utility>

#include "platform/file/FolderHandle.h"
#include "platform/file/LockFile.h"

// The folder the program keeps its files in: the current folder at start, held by a descriptor
// for the life of the platform context, so that its files are found by name however deep it
// lies, and locked, so that only one copy of the program works in it at a time.
class ProgramFolder {
 public:
  enum class Claim {
    Held,        // this program holds the folder
    Taken,       // another copy of the program holds it
    Untrusted,   // another user owns it or may change it: its files are not the user's to trust
    Unlockable,  // it cannot be locked (no locks on its file system, no right to make the
                 // lock file): the program must not work in it unlocked
  };

  // Opens and locks the current folder and keeps it in the platform context (giving up the one
  // held before). A folder that can be listed carries the lock itself, so no file of the
  // program's own is left in it; one that may only be entered gets a lock file (LockFile). For
  // Unlockable, error holds the errno of the failed call.
  static Claim ClaimCurrent(int& error);
  // Gives the folder up again.
  static void Release();
  // The folder held, or none.
  static const ProgramFolder* Current();
  // The path of the current folder, ending in '/' ("./" when the system cannot give it).
  static std::string CurrentPath();

  // The folder's path, ending in '/'.
  const std::string& Path() const { return path_; }
  int Fd() const { return folder_.Fd(); }

  ProgramFolder(std::string path, FolderHandle folder, LockFile lock)
      : path_(std::move(path)), folder_(std::move(folder)), lock_(std::move(lock)) {}
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;

 private:
  std::string path_;
  FolderHandle folder_;
  // After the folder: it goes first, while the folder's descriptor still reaches its name.
  LockFile lock_;
};
