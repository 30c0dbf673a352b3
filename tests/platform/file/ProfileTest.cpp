/*
 * Tests GetPrivateProfileInt and WritePrivateProfileString on ini files. The file is looked up in
 * a config folder under the TempFolder's path, not in the current folder. Section and key names
 * match without regard to case. A missing file, section or key gives the default. Values are read
 * as their leading number, clamped to the int range. A write rewrites only the one line and leaves
 * no temporary file, and a write that cannot be made returns false.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/file/ProfileApi.h"
#include "support/TempFolder.h"

namespace {

TEST(ProfileTest, MissingFileSectionOrKeyGivesTheDefault) {
  TempFolder folder;
  // Nothing has been written yet, so the file is missing and the default 7 comes back.
  EXPECT_EQ(GetPrivateProfileInt("Settings", "Color", 7, "zellwart.ini"), 7);
  ASSERT_TRUE(WritePrivateProfileString("Settings", "Color", "0", "zellwart.ini"));
  EXPECT_EQ(GetPrivateProfileInt("Settings", "Downtime", 120, "zellwart.ini"), 120);
  EXPECT_EQ(GetPrivateProfileInt("Other", "Color", 5, "zellwart.ini"), 5);
  // The stored 0 beats the default 1, so a present zero is not taken for a missing key.
  EXPECT_EQ(GetPrivateProfileInt("Settings", "Color", 1, "zellwart.ini"), 0);
}

TEST(ProfileTest, LivesInTheConfigurationFolderAndMatchesWithoutCase) {
  TempFolder folder;
  folder.Write("config-unused", "");
  ASSERT_TRUE(WritePrivateProfileString("Settings", "StartMode", "0", "zellwart.ini"));
  EXPECT_FALSE(folder.Exists("zellwart.ini"));  // not in the current folder
  // The names are written in one case and read back in another; the lookup must still find the
  // value 0 and not the default 1.
  EXPECT_EQ(GetPrivateProfileInt("SETTINGS", "startmode", 1, "zellwart.ini"), 0);
}

TEST(ProfileTest, ValuesAreReadAsTheirLeadingNumber) {
  TempFolder folder;
  struct Case {
    const char* text;
    int expected;
  };
  // Out-of-range numbers clamp to INT_MAX and INT_MIN instead of wrapping. Leading spaces and a
  // plus sign are accepted, trailing text is ignored, and text with no number reads as 0.
  const Case cases[] = {
      {"42", 42},
      {"  17  ", 17},
      {"-5", -5},
      {"12abc", 12},
      {"abc", 0},
      {"", 0},
      {"+3", 3},
      {"99999999999999", 2147483647},
      {"-99999999999999", -2147483647 - 1},
  };
  for (const Case& c : cases) {
    // Each write replaces the single key K, so each case reads only its own text. The default 1234
    // never comes back, because a present key with no number reads as 0.
    ASSERT_TRUE(WritePrivateProfileString("S", "K", c.text, "test.ini"));
    EXPECT_EQ(GetPrivateProfileInt("S", "K", 1234, "test.ini"), c.expected) << c.text;
  }
}

TEST(ProfileTest, AWriteKeepsTheRestOfTheFileAndLeavesNoTemporaryFile) {
  TempFolder folder;
  std::filesystem::create_directories(folder.Path() + "/config");
  std::string original = "; my notes\n[Settings]\nColor=1\nDowntime=120\n\n[Other]\nkey=value\n";
  folder.Write("config/zellwart.ini", original);

  // The lower-case key finds the existing Downtime line, and the line is rewritten with the
  // caller's spelling: "downtime=45".
  ASSERT_TRUE(WritePrivateProfileString("settings", "downtime", "45", "zellwart.ini"));
  // A new key goes after the section's last key, ahead of the blank line before [Other]; the
  // comment and the other section stay as they were.
  ASSERT_TRUE(WritePrivateProfileString("Settings", "StartMode", "0", "zellwart.ini"));
  EXPECT_EQ(folder.Read("config/zellwart.ini"),
            "; my notes\n[Settings]\nColor=1\ndowntime=45\nStartMode=0\n\n[Other]\nkey=value\n");
  // Exactly one entry in config shows that the write left no temporary file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path() + "/config"),
                          std::filesystem::directory_iterator{}),
            1);
}

TEST(ProfileTest, AFileThatCannotBeWrittenIsReported) {
  TempFolder folder;
  // The configuration "folder" is a plain file, so nothing can be made inside it.
  folder.Write("config", "not a folder");
  // config/zellwart.ini cannot be created because config is a file, so the call returns false.
  EXPECT_FALSE(WritePrivateProfileString("Settings", "Color", "1", "zellwart.ini"));
}

}  // namespace
