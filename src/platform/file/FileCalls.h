#pragma once

#include <sys/types.h>

#include <cstddef>

// The system calls that write the program's files, each giving its result together with the
// errno it failed with, so that the reason of a failure travels up to the message that tells
// it instead of being lost on the way.
enum class FileCall { OpenAt, Write, Fsync, RenameAt, FolderFsync, Flock };

struct CallResult {
  long Value = 0;  // the call's own result
  int Error = 0;   // errno when the call failed, else 0
  bool Ok() const { return Error == 0; }
};

// Why a write of a file failed: the call and its errno. Error 0 means the file layer refused
// on its own (a file that is not a regular one, or that its owner may not write).
struct FileError {
  FileCall Call = FileCall::OpenAt;
  int Error = 0;
};

// The outcome of a write: done, or failed with its reason.
class WriteResult {
 public:
  static WriteResult Done() { return WriteResult(); }
  static WriteResult Failed(FileError error) { return WriteResult(error); }
  static WriteResult Refused() { return WriteResult(FileError{}); }

  bool Ok() const { return ok_; }
  explicit operator bool() const { return ok_; }
  // The reason; only for a failed write.
  const FileError& Error() const { return error_; }

 private:
  WriteResult() = default;
  explicit WriteResult(FileError error) : ok_(false), error_(error) {}

  bool ok_ = true;
  FileError error_;
};

CallResult OpenAtCall(int folder, const char* name, int flags, mode_t mode);
CallResult WriteCall(int fd, const void* bytes, size_t size);
CallResult FsyncCall(int fd);
CallResult RenameAtCall(int fromFolder, const char* from, int toFolder, const char* to);
// The folder's own flush, which makes a rename in it durable.
CallResult FolderFsyncCall(int folder);
// A lock on an open file (flock's operation), which keeps a second copy of the program out.
CallResult FlockCall(int fd, int operation);

// For tests: the next call of this kind fails with this errno, without doing anything.
void FailNextFileCall(FileCall call, int error);
// The same for the call of this kind after skip others have gone through.
void FailFileCall(FileCall call, int error, int skip);
