// A minute's replacement with its backup cut at every step: a child process replaces the log
// and is killed with SIGKILL just before its n-th change to a file or folder, for every n until
// the replacement goes through. After each kill the log is the old one or the new one, the
// backup the old backup or the old log, and never the new log with a backup other than the old
// log; a restart's clean-up leaves no temporary file behind.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <ostream>
#include <string>

#include "platform/file/AtomicFile.h"
#include "platform/file/FileFaults.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kOldBackup = "1\r\n3\r\n15.12.126\r\n";
constexpr const char* kOldLog = "2\r\n3\r\n15.12.126\r\n4\r\n16.12.126\r\n";
constexpr const char* kNewLog = "2\r\n3\r\n15.12.126\r\n5\r\n16.12.126\r\n";

struct KillCase {
  const char* name;
  bool linksRefused;  // a file system without hard links: the backup is a copy
  bool linkedLog;     // the log is a symbolic link into another folder
  bool backupExists;
};

void PrintTo(const KillCase& c, std::ostream* out) {
  *out << c.name;
}

class BackupKillTest : public ::testing::TestWithParam<KillCase> {
 protected:
  void SetUp() override {
    const KillCase& c = GetParam();
    if (c.linkedLog) {
      fs::create_directory(folder.File("synced"));
      fs::create_symlink("synced/runs.txt", folder.File("log.txt"));
    }
  }

  // The file that holds the log's bytes.
  std::string LogFile() const { return GetParam().linkedLog ? "synced/runs.txt" : "log.txt"; }

  // New files: after a kill the log and its backup may be one file under two names.
  void Reset() const {
    fs::remove(folder.File(LogFile()));
    fs::remove(folder.File("log.bak"));
    folder.Write(LogFile(), kOldLog);
    if (GetParam().backupExists) folder.Write("log.bak", kOldBackup);
  }

  // Replaces the log in a child that is killed before its step `killBefore`; returns whether
  // the child was killed.
  bool ReplaceKilledBefore(long killBefore) const {
    const pid_t child = ::fork();
    if (child == 0) {
      long steps = 0;
      SetHardLinksRefused(GetParam().linksRefused);
      SetFileStepHook([&] {
        if (steps++ == killBefore) ::kill(::getpid(), SIGKILL);
      });
      ::_exit(WriteFileKeepingBackup(folder.File("log.txt"), folder.File("log.bak"), kNewLog) ? 0
                                                                                              : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) return true;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return false;
  }

  TempFolder folder;
};

TEST_P(BackupKillTest, EveryStepLeavesTheOldLogOrTheNewOneWithTheOldAsItsBackup) {
  const std::string oldBackup = GetParam().backupExists ? kOldBackup : "";
  long step = 0;
  for (;; ++step) {
    SCOPED_TRACE(testing::Message() << "killed before step " << step);
    Reset();
    const bool killed = ReplaceKilledBefore(step);
    const std::string log = folder.Read(LogFile());
    const std::string backup = folder.Exists("log.bak") ? folder.Read("log.bak") : "";
    EXPECT_TRUE(log == kOldLog || log == kNewLog) << log;
    EXPECT_TRUE(backup == oldBackup || backup == kOldLog) << backup;
    if (log == kNewLog) {
      EXPECT_EQ(backup, kOldLog);
    }
    EXPECT_TRUE(fs::is_symlink(folder.File("log.txt")) == GetParam().linkedLog);

    if (!killed) {
      EXPECT_EQ(log, kNewLog);
    }
    // The restart clears what the kill left half done.
    RemoveUnfinishedWrites(folder.File("log.txt"));
    RemoveUnfinishedWrites(folder.File("log.bak"));
    EXPECT_EQ(folder.Listing().find(".tmp"), std::string::npos) << folder.Listing();
    if (GetParam().linkedLog) {
      EXPECT_EQ(fs::directory_iterator(folder.File("synced"))->path().filename(), "runs.txt");
      EXPECT_EQ(std::distance(fs::directory_iterator(folder.File("synced")), {}), 1);
    }
    // The next record after the restart backs up whatever the kill left (the log and its
    // backup may be one file then) and leaves the two apart.
    SetHardLinksRefused(GetParam().linksRefused);
    EXPECT_TRUE(WriteFileKeepingBackup(folder.File("log.txt"), folder.File("log.bak"), "next"));
    SetHardLinksRefused(false);
    EXPECT_EQ(folder.Read("log.bak"), log);
    EXPECT_EQ(folder.Read(LogFile()), "next");
    if (!killed) break;
  }
  // Temporary file, write, sync and rename of the log, its folder's sync, and the backup's
  // link and rename or a copy's own five steps.
  EXPECT_GE(step, 7);
}

INSTANTIATE_TEST_SUITE_P(All, BackupKillTest,
                         ::testing::Values(KillCase{"Linked", false, false, true},
                                           KillCase{"Copied", true, false, true},
                                           KillCase{"FirstBackup", false, false, false},
                                           KillCase{"LogIsASymbolicLink", false, true, true},
                                           KillCase{"LogIsASymbolicLinkCopied", true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
