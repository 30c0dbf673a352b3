#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include <string>

#include "platform/context/Platform.h"
#include "platform/file/AtomicFile.h"
#include "platform/file/FileCalls.h"
#include "platform/file/RegularFile.h"
#include "support/TempFolder.h"

namespace {

class AtomicFileTest : public ::testing::Test {
 protected:
  TempFolder folder;
  Platform platform{{.manualClock = true, .scriptedUser = true}};
};

TEST_F(AtomicFileTest, AWriteCutOffKeepsTheOldFileAndLeavesNothingBehind) {
  const std::string path = folder.File("log.txt");
  ASSERT_TRUE(WriteFileAtomically(path, "old"));
  for (std::int64_t cut : {0, 1, 5, 9, 10, 1000}) {
    SCOPED_TRACE(cut);
    platform.SetWriteFaultAfterBytes(cut);
    EXPECT_FALSE(WriteFileAtomically(path, "0123456789"));
    EXPECT_EQ(folder.Read("log.txt"), "old");
    EXPECT_EQ(folder.Listing(), "log.txt");
  }
  // The fault hits once.
  EXPECT_TRUE(WriteFileAtomically(path, "new"));
  EXPECT_EQ(folder.Read("log.txt"), "new");
}

TEST_F(AtomicFileTest, AFaultForOneFileWaitsForThatFile) {
  platform.SetWriteFaultAfterBytes(2, folder.File("b.txt"));
  EXPECT_TRUE(WriteFileAtomically(folder.File("a.txt"), "aaaa"));
  EXPECT_FALSE(WriteFileAtomically(folder.File("b.txt"), "bbbb"));
  EXPECT_TRUE(WriteFileAtomically(folder.File("b.txt"), "bbbb"));

  platform.SetWriteFaultAfterBytes(2);
  platform.SetWriteFaultAfterBytes(-1);
  EXPECT_TRUE(WriteFileAtomically(folder.File("a.txt"), "aaaa"));
  EXPECT_EQ(folder.Listing(), "a.txt b.txt");
}

// Without its owner's write permission a file is protected, whoever writes (root too).
TEST_F(AtomicFileTest, AFileItsOwnerMayNotWriteIsNotReplaced) {
  const std::string path = folder.File("log.txt");
  ASSERT_TRUE(WriteFileAtomically(path, "old"));
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  EXPECT_FALSE(WriteFileAtomically(path, "new"));
  EXPECT_EQ(folder.Read("log.txt"), "old");
  EXPECT_EQ(folder.Listing(), "log.txt");
  // The group's or others' write bits do not make it writable for us.
  ASSERT_EQ(::chmod(path.c_str(), 0466), 0);
  EXPECT_FALSE(WriteFileAtomically(path, "new"));
  ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
  EXPECT_TRUE(WriteFileAtomically(path, "new"));
  EXPECT_EQ(folder.Read("log.txt"), "new");
}

// Each call of the replacement fails as the system may fail it: the write says which call and
// why, the old file stays and nothing is left behind. Once the new file is in place only the
// folder's flush is left; its failure is told, though the file has been replaced.
TEST_F(AtomicFileTest, EachFailedCallIsToldWithItsError) {
  const struct {
    FileCall call;
    int error;
  } cases[] = {{FileCall::OpenAt, EMFILE},
               {FileCall::Write, ENOSPC},
               {FileCall::Fsync, EIO},
               {FileCall::RenameAt, EXDEV}};
  const std::string path = folder.File("log.txt");
  ASSERT_TRUE(WriteFileAtomically(path, "old"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    FailNextFileCall(c.call, c.error);
    const WriteResult result = WriteFileAtomically(path, "new");
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.Error().Call, c.call);
    EXPECT_EQ(result.Error().Error, c.error);
    EXPECT_EQ(folder.Read("log.txt"), "old");
    EXPECT_EQ(folder.Listing(), "log.txt");
  }

  FailNextFileCall(FileCall::FolderFsync, EIO);
  const WriteResult unsynced = WriteFileAtomically(path, "new");
  ASSERT_FALSE(unsynced.Ok());
  EXPECT_EQ(unsynced.Error().Call, FileCall::FolderFsync);
  EXPECT_EQ(folder.Read("log.txt"), "new");
  // A folder that cannot be flushed at all (held only to reach its files) is no failure.
  FailNextFileCall(FileCall::FolderFsync, EBADF);
  EXPECT_TRUE(WriteFileAtomically(path, "newer"));
  EXPECT_EQ(folder.Read("log.txt"), "newer");
  EXPECT_EQ(folder.Listing(), "log.txt");
}

// A log that shares its inode with another name is copied, never linked, as its backup: the
// other name could write into the backup through it.
TEST_F(AtomicFileTest, ALogWithASecondNameIsCopiedAsItsBackup) {
  const std::string path = folder.File("log.txt");
  ASSERT_TRUE(WriteFileAtomically(path, "old"));
  ASSERT_EQ(::link(path.c_str(), folder.File("other.txt").c_str()), 0);
  WriteResult backup = WriteResult::Refused();
  ASSERT_TRUE(WriteFileKeepingBackup(path, folder.File("log.bak"), "new", &backup));
  EXPECT_TRUE(backup.Ok());
  struct stat other {
  }, bak{};
  ASSERT_EQ(::stat(folder.File("other.txt").c_str(), &other), 0);
  ASSERT_EQ(::stat(folder.File("log.bak").c_str(), &bak), 0);
  EXPECT_NE(other.st_ino, bak.st_ino);
  EXPECT_EQ(folder.Read("log.bak"), "old");
  EXPECT_EQ(folder.Read("log.txt"), "new");
}

// The backup's own calls through the file layer's wrapper: a failed rename of its second name
// leaves no temporary name behind, a failed flush of its folder (here another one) is told as
// the backup's failure; the log's record goes on either way.
TEST_F(AtomicFileTest, AFailedStepOfTheBackupIsToldAndLeavesNothingBehind) {
  ASSERT_EQ(::mkdir(folder.File("kept").c_str(), 0755), 0);
  const std::string path = folder.File("log.txt");
  const std::string backupPath = folder.File("kept/log.bak");
  ASSERT_TRUE(WriteFileAtomically(path, "0"));
  const struct {
    const char* what;
    FileCall call;
    int skip;  // calls of that kind that go through first: the log's own comes first
  } cases[] = {
      {"rename", FileCall::RenameAt, 0},
      {"flush of the backup's folder", FileCall::FolderFsync, 1},
  };
  int record = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string before = folder.Read("log.txt");
    FailFileCall(c.call, EIO, c.skip);
    WriteResult backup = WriteResult::Done();
    const std::string next = std::to_string(++record);
    EXPECT_TRUE(WriteFileKeepingBackup(path, backupPath, next, &backup));
    ASSERT_FALSE(backup.Ok());
    EXPECT_EQ(backup.Error().Call, c.call);
    EXPECT_EQ(backup.Error().Error, EIO);
    EXPECT_EQ(folder.Read("log.txt"), next);
    EXPECT_EQ(folder.Listing(), "kept log.txt");
    for (const auto& entry : std::filesystem::directory_iterator(folder.File("kept")))
      EXPECT_EQ(entry.path().filename(), "log.bak");
  }
  // Nothing armed: the backup is made and told as made.
  WriteResult backup = WriteResult::Refused();
  EXPECT_TRUE(WriteFileKeepingBackup(path, backupPath, "last", &backup));
  EXPECT_TRUE(backup.Ok());
  EXPECT_EQ(folder.Read("kept/log.bak"), std::to_string(record));
}

// The read bound: a file of exactly 64 MiB is read, one byte more is not.
TEST_F(AtomicFileTest, ReadsUpToTheBoundAndNoFurther) {
  const std::string path = folder.File("big.txt");
  folder.Write("big.txt", "");
  for (const size_t size : {kMostFileBytes, kMostFileBytes + 1}) {
    SCOPED_TRACE(size);
    ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(size)), 0);
    std::string bytes;
    const FileRead read = ReadRegularFile(path, bytes);
    EXPECT_EQ(read, size == kMostFileBytes ? FileRead::Read : FileRead::TooLarge);
    EXPECT_EQ(bytes.size(), size == kMostFileBytes ? size : 0u);
  }
}

}  // namespace
