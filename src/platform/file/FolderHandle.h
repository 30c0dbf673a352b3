#pragma once

#include <fcntl.h>

// An open descriptor of a folder, closed with the object unless it was only lent to it. Files in
// the folder are then reached by name alone, however long the folder's own path is.
class FolderHandle {
 public:
  FolderHandle() = default;
  // Takes over fd (closes it at the end) or, when owned is false, only uses it.
  explicit FolderHandle(int fd, bool owned = true) : fd_(fd), owned_(owned) {}
  ~FolderHandle();
  FolderHandle(FolderHandle&& other) noexcept;
  FolderHandle& operator=(FolderHandle&& other) noexcept;
  FolderHandle(const FolderHandle&) = delete;
  FolderHandle& operator=(const FolderHandle&) = delete;

  // Opens a folder by path (relative to the folder at, when given) for reading its entries, or
  // only for reaching them when it may not be read; an empty handle when it cannot be opened.
  static FolderHandle Open(const char* path, int at = AT_FDCWD);

  int Fd() const { return fd_; }
  bool IsOpen() const { return fd_ != -1; }

 private:
  void Close();

  int fd_ = -1;
  bool owned_ = false;
};
