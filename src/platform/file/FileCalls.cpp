/*
 * Wraps each system call the file layer writes with, so that it returns its value together with
 * the errno it failed with, and lets tests arm one failure per call kind. Every wrapper first asks
 * TakeFault; an armed fault gives -1 and its errno without making the call.
 */
#include "platform/file/FileCalls.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <map>

namespace {

struct ArmedFault {
  int error = 0;
  int skip = 0;  // calls of the kind that go through first
};

std::map<FileCall, ArmedFault>& ArmedFaults() {
  static std::map<FileCall, ArmedFault> faults;
  return faults;
}

// The error a test armed for this call, taken so that it hits once; 0 for none.
int TakeFault(FileCall call) {
  auto& faults = ArmedFaults();
  const auto it = faults.find(call);
  if (it == faults.end()) return 0;
  // FailFileCall(Write, ENOSPC, 2) lets two writes through, fails the third with ENOSPC, then
  // disarms.
  if (it->second.skip > 0) {
    --it->second.skip;
    return 0;
  }
  const int error = it->second.error;
  faults.erase(it);
  return error;
}

// Must run right after the system call, before anything else can change errno.
CallResult Outcome(long value) {
  return value < 0 ? CallResult{value, errno} : CallResult{value, 0};
}

}  // namespace

CallResult OpenAtCall(int folder, const char* name, int flags, mode_t mode) {
  if (const int fault = TakeFault(FileCall::OpenAt)) return {-1, fault};
  return Outcome(::openat(folder, name, flags, mode));
}

CallResult WriteCall(int fd, const void* bytes, size_t size) {
  if (const int fault = TakeFault(FileCall::Write)) return {-1, fault};
  // A call interrupted by a signal is repeated, so EINTR never reaches the caller.
  for (;;) {
    const CallResult result = Outcome(::write(fd, bytes, size));
    if (result.Error != EINTR) return result;
  }
}

CallResult FsyncCall(int fd) {
  if (const int fault = TakeFault(FileCall::Fsync)) return {-1, fault};
  return Outcome(::fsync(fd));
}

CallResult RenameAtCall(int fromFolder, const char* from, int toFolder, const char* to) {
  if (const int fault = TakeFault(FileCall::RenameAt)) return {-1, fault};
  return Outcome(::renameat(fromFolder, from, toFolder, to));
}

CallResult FolderFsyncCall(int folder) {
  if (const int fault = TakeFault(FileCall::FolderFsync)) return {-1, fault};
  return Outcome(::fsync(folder));
}

CallResult FlockCall(int fd, int operation) {
  if (const int fault = TakeFault(FileCall::Flock)) return {-1, fault};
  for (;;) {
    const CallResult result = Outcome(::flock(fd, operation));
    if (result.Error != EINTR) return result;
  }
}

void FailNextFileCall(FileCall call, int error) {
  FailFileCall(call, error, 0);
}

void FailFileCall(FileCall call, int error, int skip) {
  // Arming a kind again replaces its earlier fault and skip count.
  ArmedFaults()[call] = {error, skip};
}
