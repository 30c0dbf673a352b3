/*
 * Tests ScratchFile, which creates an empty file by the given name in the current folder and
 * removes it when destroyed, but only if it made that very file. Created() tells whether it did.
 * An existing file, a symbolic link (to a file or to nothing) and a file renamed over its own are
 * all left in place.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/file/ScratchFile.h"
#include "support/TempFolder.h"

namespace {

TEST(ScratchFileTest, CreatesAnEmptyFileAndRemovesIt) {
  TempFolder folder;
  {
    ScratchFile scratch("dummy.txt");
    EXPECT_TRUE(scratch.Created());
    EXPECT_TRUE(folder.Exists("dummy.txt"));
    EXPECT_EQ(folder.Read("dummy.txt"), "");
  }
  EXPECT_FALSE(folder.Exists("dummy.txt"));
}

TEST(ScratchFileTest, AFileThatIsAlreadyThereIsLeftAlone) {
  TempFolder folder;
  folder.Write("dummy.txt", "somebody's notes\n");
  {
    ScratchFile scratch("dummy.txt");
    EXPECT_FALSE(scratch.Created());
  }
  EXPECT_EQ(folder.Read("dummy.txt"), "somebody's notes\n");
}

TEST(ScratchFileTest, ALinkIsNeitherFollowedNorRemoved) {
  TempFolder folder;
  // One link to a file that exists, one to a file that does not.
  folder.Write("precious.txt", "keep\n");
  for (const char* target : {"precious.txt", "nowhere.txt"}) {
    // The link sits where the scratch file would go. The dangling one checks that the target is
    // not created by following the link.
    std::filesystem::create_symlink(target, folder.File("dummy.txt"));
    {
      ScratchFile scratch("dummy.txt");
      EXPECT_FALSE(scratch.Created()) << target;
    }
    EXPECT_TRUE(std::filesystem::is_symlink(folder.File("dummy.txt"))) << target;
    std::filesystem::remove(folder.File("dummy.txt"));
  }
  EXPECT_EQ(folder.Read("precious.txt"), "keep\n");
  // nowhere.txt is still missing, so neither creation nor removal went through the link.
  EXPECT_FALSE(folder.Exists("nowhere.txt"));
}

TEST(ScratchFileTest, AFileThatReplacedOursIsNotRemoved) {
  TempFolder folder;
  {
    ScratchFile scratch("dummy.txt");
    ASSERT_TRUE(scratch.Created());
    std::filesystem::remove(folder.File("dummy.txt"));
    folder.Write("other.txt", "new\n");
    // rename puts a different file under the same name. The destructor must tell that this is not
    // the file it created and leave it.
    std::filesystem::rename(folder.File("other.txt"), folder.File("dummy.txt"));
  }
  EXPECT_EQ(folder.Read("dummy.txt"), "new\n");
}

}  // namespace
