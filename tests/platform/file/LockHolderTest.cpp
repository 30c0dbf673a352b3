/*
 * Tests LockHolder, which returns the id of the process holding a folder's lock, or 0 when none
 * does. The first test takes real flock locks with open and flock on the folder and on its lock
 * file, and watches the answer change as descriptors close. The second passes a locks table
 * written to a file, so that lock kinds one process cannot easily make for itself (POSIX, shared,
 * waiting, other files) are covered too.
 */
#include "platform/file/LockHolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/file/LockFile.h"
#include "support/TempFolder.h"

namespace {

// The holder of a folder's lock is found on the folder itself or on its lock file, and only a
// whole write lock of flock counts.
TEST(LockHolderTest, TheProcessHoldingTheFolderOrItsLockFile) {
  TempFolder folder;
  EXPECT_EQ(LockHolder(folder.Path()), 0);

  // The folder is opened as a directory so that flock can lock it directly; O_CLOEXEC keeps the
  // descriptor out of any child process.
  const int held = ::open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  EXPECT_EQ(LockHolder(folder.Path()), ::getpid());
  ::close(held);
  // Closing the only descriptor drops the flock lock, so the answer goes back to 0.
  EXPECT_EQ(LockHolder(folder.Path()), 0);

  // The lock file sits inside the folder; an exclusive lock on it must name the same process as a
  // lock on the folder.
  const std::string lockFile = folder.File(LockFile::kName);
  const int file = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_EQ(::flock(file, LOCK_EX), 0);
  EXPECT_EQ(LockHolder(folder.Path()), ::getpid());
  ::close(file);
}

TEST(LockHolderTest, OnlyAWriteLockOfFlockOnTheFolderCounts) {
  TempFolder folder;
  struct stat info {};
  ASSERT_EQ(::stat(folder.Path().c_str(), &info), 0);
  char name[64];
  // Builds the key the table uses for a file: major and minor device as two-digit hex, then the
  // decimal inode, for example major 8, minor 1, inode 123456 gives "08:01:123456".
  std::snprintf(name, sizeof name, "%02x:%02x:%llu", ::major(info.st_dev), ::minor(info.st_dev),
                static_cast<unsigned long long>(info.st_ino));
  const std::string self = name;
  const struct {
    const char* what;
    std::string locks;
    pid_t holder;
  } cases[] = {
      {"flock", "1: FLOCK  ADVISORY  WRITE 4711 " + self + " 0 EOF\n", 4711},
      {"after others",
       "1: POSIX  ADVISORY  WRITE 17 " + self +
           " 0 EOF\n2: FLOCK  ADVISORY  WRITE 18 00:01:2 0 "
           "EOF\n3: FLOCK  ADVISORY  WRITE 4712 " +
           self + " 0 EOF\n",
       4712},
      {"shared", "1: FLOCK  ADVISORY  READ  4713 " + self + " 0 EOF\n", 0},
      {"a waiter only", "1: -> FLOCK  ADVISORY  WRITE 4714 " + self + " 0 EOF\n", 0},
      {"none", "", 0},
  };
  for (const auto& c : cases) {
    folder.Write("locks", c.locks);
    // The second argument points LockHolder at this table instead of the system's list. Only the
    // "flock" and "after others" cases name a holder, so POSIX lines, other keys, READ locks and
    // waiting lines marked "->" all give 0.
    EXPECT_EQ(LockHolder(folder.Path(), folder.File("locks")), c.holder) << c.what;
  }
}

}  // namespace
