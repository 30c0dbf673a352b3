#pragma once

#include <string>
#include <utility>

#include "platform/file/FolderHandle.h"

// The folder the program keeps its files in: the current folder at start, held by a descriptor
// for the life of the platform context, so that its files are found by name however deep it
// lies, and locked, so that only one copy of the program works in it at a time.
class ProgramFolder {
 public:
  enum class Claim {
    Held,       // this program holds the folder
    Taken,      // another copy of the program holds it
    Untrusted,  // another user owns it or may change it: its files are not the user's to trust
  };

  // Opens and locks the current folder and keeps it in the platform context (giving up the one
  // held before). A folder that cannot be locked (a file system without locks) is held
  // unlocked; one that cannot be opened at all is reached by its path.
  static Claim ClaimCurrent();
  // Gives the folder up again.
  static void Release();
  // The folder held, or none.
  static const ProgramFolder* Current();
  // The path of the current folder, ending in '/' ("./" when the system cannot give it).
  static std::string CurrentPath();

  // The folder's path, ending in '/'.
  const std::string& Path() const { return path_; }
  int Fd() const { return folder_.Fd(); }
  // Whether the lock is held: only then may the program clear away what it left in the folder.
  bool Locked() const { return locked_; }

  ProgramFolder(std::string path, FolderHandle folder, bool locked)
      : path_(std::move(path)), folder_(std::move(folder)), locked_(locked) {}
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;

 private:
  std::string path_;
  FolderHandle folder_;
  bool locked_;
};
