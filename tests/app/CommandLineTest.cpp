/*
 * Checks how the command line is read and where the user's data folder is made. The first two
 * tests feed argument lists to ParseCommandLine and check each flag, or check the German error
 * that names the offending word, and check that CommandLineHelp lists every option. The
 * DataHomeTest cases point XDG_DATA_HOME at folders inside the fixture's temporary folder. They
 * then check that EnterDataHome makes the folder with mode 0700, or shows one message box and
 * returns false. A relative value is ignored in favour of HOME.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DataHome.h"
#include "app/ProgramStart.h"
#include "state/ProgramState.h"
#include "support/ProgramFixture.h"

namespace {

// When Error is not empty, the three flags are not compared, so their values in such a case do not
// matter.
struct LineCase {
  std::vector<std::string> Arguments;
  bool Help, Version, DataHome;
  std::string Error;  // empty: understood
};

TEST(CommandLineTest, ReadsEachOptionAndNamesWhatIsWrong) {
  const LineCase cases[] = {
      {{}, false, false, false, ""},
      {{"--help"}, true, false, false, ""},
      {{"--version"}, false, true, false, ""},
      {{"--data-home", "--version"}, false, true, true, ""},
      {{"--datahome"}, false, false, false, "unbekannte Option „--datahome“"},
      {{"-h"}, false, false, false, "unbekannte Option „-h“"},
      {{"--bogus=1"}, false, false, false, "unbekannte Option „--bogus“"},
      {{"countdwn.txt"}, false, false, false, "unerwartetes Argument „countdwn.txt“"},
      {{"--help=yes"}, false, false, false, "die Option „--help“ nimmt kein Argument"},
  };
  for (const LineCase& c : cases) {
    const CommandLine line = ParseCommandLine(c.Arguments);
    // Labels each failure by the first argument, or "(none)" for the empty line.
    const std::string shown = c.Arguments.empty() ? "(none)" : c.Arguments[0];
    EXPECT_EQ(line.Error, c.Error) << shown;
    // A line that was not understood has no options to check.
    if (!c.Error.empty()) continue;
    EXPECT_EQ(line.Options.Help, c.Help) << shown;
    EXPECT_EQ(line.Options.Version, c.Version) << shown;
    EXPECT_EQ(line.Options.DataHome, c.DataHome) << shown;
  }
}

TEST(CommandLineTest, TheHelpListsEveryOption) {
  const std::string help = CommandLineHelp();
  for (const char* option : {"--data-home", "--help", "--version"}) {
    // Each option must stand on a line of its own, indented by two spaces and ending in a newline,
    // so a mention inside another option's text does not count.
    EXPECT_NE(help.find(std::string("  ") + option + "\n"), std::string::npos) << option;
  }
}

// The user's data folder for one test; the variable is put back afterwards.
class DataHomeTest : public ProgramFixture {
 protected:
  // Records whether the variable was set and its value, so that TearDown can restore it or unset
  // it and no test leaks its folder into the next.
  void SetUp() override {
    const char* old = std::getenv("XDG_DATA_HOME");
    hadOld_ = old != nullptr;
    if (old) old_ = old;
  }
  void TearDown() override {
    if (hadOld_) {
      setenv("XDG_DATA_HOME", old_.c_str(), 1);
    } else {
      unsetenv("XDG_DATA_HOME");
    }
  }

 private:
  bool hadOld_ = false;
  std::string old_;
};

TEST_F(DataHomeTest, TheLogsGoIntoTheDataFolderWhichIsMadeWhenMissing) {
  setenv("XDG_DATA_HOME", folder.File("share/deeper").c_str(), 1);

  // Neither share nor share/deeper exists yet, so EnterDataHome must make every missing level.
  // ProgramDir ends in a slash.
  ASSERT_TRUE(EnterDataHome());
  InitProgramState();
  EXPECT_EQ(ProgramDir, folder.File("share/deeper/zellwart/"));
  EXPECT_TRUE(platform.MessageBoxLog().empty());
}

// The logs are the user's alone: the folder is made, or an existing one of the user's is made,
// readable and writable by the user only, whatever the umask or the folder's old modes.
TEST_F(DataHomeTest, TheDataFolderIsTheUsersAlone) {
  const struct {
    const char* name;
    bool exists;
    mode_t oldMode;
  } cases[] = {
      {"made", false, 0},
      {"open to all", true, 0777},
      {"readable by all", true, 0755},
      {"closed to the user", true, 0000},
  };
  // With the umask cleared, a folder made with default modes would be open to all, so the 0700
  // below comes from the program and not from the mask. The old mask is put back at the end.
  const mode_t oldMask = umask(0);
  for (const auto& c : cases) {
    const std::string share = folder.File(std::string("share-") + c.name);
    const std::string data = share + "/zellwart";
    if (c.exists) {
      std::filesystem::create_directories(data);
      ASSERT_EQ(chmod(data.c_str(), c.oldMode), 0) << c.name;
    }
    setenv("XDG_DATA_HOME", share.c_str(), 1);
    EXPECT_TRUE(EnterDataHome()) << c.name;
    struct stat info {};
    ASSERT_EQ(stat(data.c_str(), &info), 0) << c.name;
    // Masking with 07777 keeps the setuid, setgid and sticky bits as well as the permissions, so
    // the mode must be exactly 0700.
    EXPECT_EQ(info.st_mode & 07777, 0700u) << c.name;
  }
  umask(oldMask);
  EXPECT_TRUE(platform.MessageBoxLog().empty());
}

TEST_F(DataHomeTest, AFolderThatCannotBeMadeIsToldAndEndsTheStart) {
  // A plain file where the folder share should be makes share/zellwart impossible to create.
  folder.Write("share", "a file where the folder should be");
  setenv("XDG_DATA_HOME", folder.File("share").c_str(), 1);

  EXPECT_FALSE(EnterDataHome());
  ASSERT_EQ(platform.MessageBoxLog().size(), 1u);
  const MessageBoxRequest& box = platform.MessageBoxLog()[0];
  EXPECT_NE(box.Text.find(folder.File("share/zellwart")), std::string::npos) << box.Text;
  EXPECT_EQ(box.Caption, "Zellwart");
  EXPECT_EQ(box.Style, 0x30u);
}

TEST_F(DataHomeTest, ARelativeDataFolderDoesNotCountAndHomeIsUsed) {
  // A relative XDG_DATA_HOME is ignored, so the path falls back to HOME plus .local/share.
  setenv("XDG_DATA_HOME", "relative/share", 1);
  const char* home = std::getenv("HOME");
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(DataHomeFolder(), std::string(home) + "/.local/share/zellwart");
}

}  // namespace
