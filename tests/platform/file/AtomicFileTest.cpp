#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "platform/context/Platform.h"
#include "platform/file/AtomicFile.h"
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

}  // namespace
