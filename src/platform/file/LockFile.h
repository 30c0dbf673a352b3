#pragma once

#include <sys/types.h>

// The file whose lock keeps a second copy of the program out of a folder that it may write and
// enter but not list: such a folder is held only by an O_PATH descriptor, which cannot be
// locked. The name goes with the last holder: the lock is released and the file removed when
// the object ends (by the process that took it; a forked child's copy leaves it alone).
class LockFile {
 public:
  enum class Outcome {
    Held,    // this object holds the lock
    Taken,   // another process holds it
    Absent,  // no lock file, and none was to be made
    Failed,  // the file cannot be made, opened or locked: error says why
  };

  static constexpr const char* kName = "zellwart.lock";

  LockFile() = default;
  ~LockFile();
  LockFile(LockFile&& other) noexcept;
  LockFile& operator=(LockFile&& other) noexcept;
  LockFile(const LockFile&) = delete;
  LockFile& operator=(const LockFile&) = delete;

  // Locks the lock file in folder, making it when create is set; with create unset only a file
  // of this user's is taken. On Failed, error holds the errno.
  Outcome Take(int folder, bool create, int& error);
  bool IsHeld() const { return fd_ >= 0; }

 private:
  void Release();

  int folder_ = -1;
  int fd_ = -1;
  pid_t holder_ = 0;
};
