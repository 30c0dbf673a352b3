#pragma once

#include <sys/stat.h>

#include <string>

#include "platform/file/FolderHandle.h"

// Where a file lies: an open folder and the file's name in it. Files of the program's folder are
// found through the folder that the program holds, so that their paths may be of any length;
// other files through their folder, opened by its path.
class FileSpot {
 public:
  // The spot of the file at path; an empty spot when its folder cannot be opened.
  static FileSpot Of(const std::string& path);

  // Moves the spot through symbolic links to the file that a write of this name must replace,
  // so that a link stays a link and its target is updated. A link is followed only where the
  // system itself would follow it: in a folder that anyone may write to and that has the sticky
  // bit set, only a link of this user or of the folder's owner, because a link planted there by
  // someone else could aim the write at any file of this user. False, for a write to be
  // refused, when a link must not be followed, cannot be read, or the chain does not end.
  bool FollowLinksForWriting();

  // Whether the file at the spot may be replaced: nothing there (exists is then false), or a
  // regular file that this program can read and that its owner may write; old gets its
  // status. A file without its owner's write permission is protected: a rename would go around
  // that protection (and for root the permission bits do not count at all).
  bool MayReplace(struct stat& old, bool& exists) const;

  bool IsValid() const { return folder_.IsOpen() && !name_.empty(); }
  int Folder() const { return folder_.Fd(); }
  const std::string& Name() const { return name_; }
  // Whether the spot went through a symbolic link.
  bool Followed() const { return followed_; }

 private:
  FileSpot(FolderHandle folder, std::string name)
      : folder_(std::move(folder)), name_(std::move(name)) {}

  FolderHandle folder_;
  std::string name_;
  bool followed_ = false;
};
