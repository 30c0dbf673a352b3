#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "app/ProgramStart.h"
#include "log/LogFile.h"
#include "log/RunLog.h"
#include "platform/context/Api.h"
#include "platform/file/AtomicFile.h"
#include "platform/file/FileCalls.h"
#include "platform/file/LockFile.h"
#include "platform/file/ProgramFolder.h"
#include "state/ProgramState.h"
#include "support/RunFixture.h"

namespace fs = std::filesystem;

namespace {

// What a first minute record keeps of a damaged log, beside it (the clock reads 16.12.2026 12:01).
constexpr const char* kKeptName = "dischrge.txt.defekt-20261216-1201";

// A discharge log that is not what the program wrote: its kind, its content, and what the
// program makes of it.
struct BadLog {
  const char* name;
  void (*make)(const TempFolder& folder);
  int load;             // what LoadLogFile gives for it
  const char* entries;  // RunLog after start-up
  bool keptAside;       // the first minute record keeps the file, unchanged, beside it
  const char* told;     // the captions of the messages of that record
  bool runGoesOn;
};

void PrintTo(const BadLog& c, std::ostream* out) {
  *out << c.name;
}

void WriteLog(const TempFolder& folder, const std::string& text) {
  folder.Write("dischrge.txt", text);
}

const BadLog kBadLogs[] = {
    {"ByteOrderMark",
     [](const TempFolder& f) {
       WriteLog(f,
                "\xEF\xBB\xBF"
                "2\r\n10\r\n01.12.126\r\n11\r\n02.12.126\r\n");
     },
     1, "10@01.12.126 11@02.12.126", false, "", true},
    {"CommaInTheThirdOfFive",
     [](const TempFolder& f) {
       WriteLog(f,
                "5\r\n10\r\n01.12.126\r\n11\r\n02.12.126\r\n12\r\n16,03.95\r\n13\r\n04.12.126\r\n"
                "14\r\n05.12.126\r\n");
     },
     -3, "10@01.12.126 11@02.12.126", true, "Logdatei beschädigt", true},
    {"CountNotRaisedForALineAddedByHand",
     [](const TempFolder& f) {
       WriteLog(f, "2\r\n10\r\n01.12.126\r\n11\r\n02.12.126\r\n12\r\n03.12.126\r\n");
     },
     1, "10@01.12.126 11@02.12.126", true, "Logdatei beschädigt", true},
    {"NulByte",
     [](const TempFolder& f) {
       WriteLog(f, std::string("2\r\n10\r\n01.12.126\r\n1\0\r\n02.12.126\r\n", 27));
     },
     -3, "10@01.12.126", true, "Logdatei beschädigt", true},
    {"Junk", [](const TempFolder& f) { WriteLog(f, "Hallo Welt\r\n"); }, -3, "", true,
     "Logdatei beschädigt", true},
    {"LargerThanAnyLog",
     [](const TempFolder& f) {
       WriteLog(f, "1\r\n10\r\n01.12.126\r\n");
       fs::resize_file(f.File("dischrge.txt"), std::uintmax_t{65} << 20);
     },
     -3, "", true, "Logdatei beschädigt", true},
    {"Fifo", [](const TempFolder& f) { ::mkfifo(f.File("dischrge.txt").c_str(), 0644); }, -1, "",
     false, "Minutendatei schreiben", false},
    {"LinkToADevice",
     [](const TempFolder& f) { fs::create_symlink("/dev/zero", f.File("dischrge.txt")); }, -1, "",
     false, "Minutendatei schreiben", false},
    {"Folder", [](const TempFolder& f) { fs::create_directory(f.File("dischrge.txt")); }, -1, "",
     false, "Minutendatei schreiben", false},
};

class BadLogTest : public RunFixture, public ::testing::WithParamInterface<BadLog> {
 protected:
  std::string Entries() const {
    std::string joined;
    for (const std::string& entry : RunLogEntries()) joined += (joined.empty() ? "" : " ") + entry;
    return joined;
  }

  std::string Captions() const {
    std::string captions;
    for (const MessageBoxRequest& box : platform.MessageBoxLog()) {
      captions += (captions.empty() ? "" : "|") + box.Caption;
    }
    return captions;
  }

  // The log's kind and size, and its bytes when it is small: what must survive.
  std::string Fingerprint(const std::string& name) const {
    const fs::path path = folder.File(name);
    const fs::file_status status = fs::symlink_status(path);
    std::string print = std::to_string(static_cast<int>(status.type()));
    if (fs::is_regular_file(status)) {
      const auto size = fs::file_size(path);
      print += " " + std::to_string(size);
      if (size < 4096) print += " " + folder.Read(name);
    }
    return print;
  }
};

TEST_P(BadLogTest, NothingOfItIsLostAndTheUserIsToldOnce) {
  const BadLog& c = GetParam();
  c.make(folder);
  const std::string before = Fingerprint("dischrge.txt");
  StartIn(Discharge);
  EXPECT_EQ(Entries(), c.entries);
  EXPECT_EQ(LoadLogFile(folder.File("dischrge.txt").c_str()), c.load);
  EXPECT_EQ(Entries(), c.entries);

  AnswerMessageBoxes(IDOK);
  StartRun();
  AdvanceTo(1);
  EXPECT_EQ(Captions(), c.told);
  EXPECT_TRUE(c.runGoesOn ? IsRunning() : IsIdle());
  if (c.keptAside) {
    EXPECT_EQ(Fingerprint(kKeptName), before);
    EXPECT_NE(platform.MessageBoxLog().at(0).Text.find(folder.File(kKeptName)), std::string::npos);
  } else {
    EXPECT_FALSE(folder.Exists(kKeptName));
  }
  if (c.runGoesOn) {
    // The log now holds what was read and the running entry; the next minute tells nothing new.
    AdvanceTo(2);
    EXPECT_EQ(Captions(), c.told);
    EXPECT_EQ(LoadLogFile(folder.File("dischrge.txt").c_str()), 1);
    EXPECT_EQ(Entries(), std::string(c.entries) + (*c.entries ? " " : "") + "2@16.12.126");
  } else {
    EXPECT_EQ(Fingerprint("dischrge.txt"), before);
  }
}

INSTANTIATE_TEST_SUITE_P(All, BadLogTest, ::testing::ValuesIn(kBadLogs),
                         [](const auto& info) { return std::string(info.param.name); });

using HostileFileTest = RunFixture;

TEST_F(HostileFileTest, AFileErrorLeftOpenShowsOnceAndEndsTheRunWhenAnswered) {
  fs::create_directory(folder.File("dischrge.txt"));
  StartIn(Discharge);
  int boxes = 0;
  // The user leaves the message open for ten minutes while the timer goes on.
  platform.SetMessageBoxResponder([&](const MessageBoxRequest&) {
    if (++boxes == 1) platform.AdvanceSeconds(600);
    return IDOK;
  });
  StartRun();
  AdvanceTo(1);
  EXPECT_EQ(boxes, 1);
  EXPECT_TRUE(IsIdle());
}

// A lock on the folder, as another copy of the program holds it.
struct OtherCopy {
  explicit OtherCopy(const std::string& folder)
      : fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    ::flock(fd, LOCK_EX);
  }
  ~OtherCopy() { ::close(fd); }
  int fd;
};

TEST_F(HostileFileTest, ASecondCopyInTheSameFolderSaysSoAndTouchesNothing) {
  folder.Write("dischrge.txt", kThreeEntries);
  folder.Write("dischrge.txt.tmp123456", "the other copy's record in the making");
  AnswerMessageBoxes(IDOK);
  {
    OtherCopy other(folder.Path());
    EXPECT_FALSE(InitProgramState());
    ASSERT_EQ(platform.MessageBoxLog().size(), 1u);
    EXPECT_EQ(platform.MessageBoxLog()[0].Caption, "Zellwart");
    EXPECT_NE(platform.MessageBoxLog()[0].Text.find("läuft bereits in diesem Ordner"),
              std::string::npos);
    EXPECT_TRUE(folder.Exists("dischrge.txt.tmp123456"));
  }
  // Once the other copy has ended, this one starts and clears what was left.
  StartProgram();
  EXPECT_FALSE(folder.Exists("dischrge.txt.tmp123456"));
  EXPECT_EQ(RunLogEntries(), ThreeStored());
}

// A file system without locks (flock fails, as on some network shares) would let every copy
// run unlocked: the start is refused with the reason, and nothing in the folder is touched.
TEST_F(HostileFileTest, AFolderThatCannotBeLockedIsRefusedWithTheReason) {
  folder.Write("dischrge.txt", kThreeEntries);
  folder.Write("dischrge.txt.tmp123456", "a record in the making");
  AnswerMessageBoxes(IDOK);
  FailNextFileCall(FileCall::Flock, ENOLCK);
  EXPECT_FALSE(InitProgramState());
  ASSERT_EQ(platform.MessageBoxLog().size(), 1u);
  const std::string& text = platform.MessageBoxLog()[0].Text;
  EXPECT_NE(text.find("nicht für sich sperren"), std::string::npos) << text;
  EXPECT_NE(text.find("Das Dateisystem kennt keine Sperren."), std::string::npos) << text;
  EXPECT_EQ(ProgramFolder::Current(), nullptr);
  EXPECT_TRUE(folder.Exists("dischrge.txt.tmp123456"));
  EXPECT_EQ(folder.Read("dischrge.txt"), kThreeEntries);
}

// A backup that cannot be made (a folder in its place, or another user's link that is not
// written through) is told once, with the records going on; once one is made again, a later
// failure is told again.
TEST_F(HostileFileTest, ABackupThatCannotBeMadeIsToldOnce) {
  const struct {
    const char* name;
    bool needsRoot;
    void (*plant)(const TempFolder& folder);
  } cases[] = {
      {"folder", false, [](const TempFolder& f) { fs::create_directory(f.File("dischrge.bak")); }},
      {"another user's link", true,
       [](const TempFolder& f) {
         f.Write("elsewhere.txt", "");
         fs::create_symlink(f.File("elsewhere.txt"), f.File("dischrge.bak"));
         ASSERT_EQ(::lchown(f.File("dischrge.bak").c_str(), 65534, 65534), 0);
         ASSERT_EQ(::chown(f.File("elsewhere.txt").c_str(), 65534, 65534), 0);
       }},
      {"folder again", false,
       [](const TempFolder& f) { fs::create_directory(f.File("dischrge.bak")); }},
  };
  StartIn(Discharge, "", kThreeEntries);
  AnswerMessageBoxes(IDOK);
  StartRun();
  int minute = 0;
  for (const auto& c : cases) {
    if (c.needsRoot && ::geteuid() != 0) continue;
    SCOPED_TRACE(c.name);
    fs::remove(folder.File("dischrge.bak"));
    c.plant(folder);
    minute += 3;
    AdvanceTo(minute);
    EXPECT_TRUE(IsRunning());
    EXPECT_EQ(AskedBoxes(), "Sicherung anlegen|Die Sicherung " + ProgramDir +
                                "dischrge.bak konnte nicht angelegt werden. Die Logdatei wird "
                                "weiter geschrieben, ihre Sicherung aber ist älter.|0x30\n");
    EXPECT_EQ(folder.Read("dischrge.txt"), ThreeEntriesAnd(minute));
    // Made again: a later failure is news again.
    fs::remove(folder.File("dischrge.bak"));
    AdvanceTo(++minute);
    EXPECT_EQ(folder.Read("dischrge.bak"), ThreeEntriesAnd(minute - 1));
    EXPECT_EQ(AskedBoxes(), "");
  }
}

// Runs check as a user without privileges (in a child process when the tests run as root, as
// root may read any file) and returns its exit status.
int AsUnprivileged(const std::string& folderPath, int (*check)(const std::string&)) {
  if (::geteuid() != 0) return check(folderPath);
  ::chmod(folderPath.c_str(), 0777);
  const pid_t child = ::fork();
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(100);
    ::_exit(check(folderPath));
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
}

TEST_F(HostileFileTest, AnUnreadableLogIsNeverReplaced) {
  StartIn(Discharge, "", kThreeEntries);
  folder.Write("source.txt", "0\r\n");
  ::chmod(folder.File("dischrge.txt").c_str(), 0);
  const int status = AsUnprivileged(folder.Path(), [](const std::string& path) {
    const std::string log = path + "/dischrge.txt";
    if (LoadLogFile(log.c_str()) != -1) return 1;
    if (SaveLogFile(log.c_str(), 5) != -2) return 2;
    // Nor does it become the backup of another log.
    if (SaveLogFile((path + "/source.txt").c_str(), -1, log.c_str()) != 1) return 3;
    return 0;
  });
  EXPECT_EQ(status, 0);
  ::chmod(folder.File("dischrge.txt").c_str(), 0644);
  EXPECT_EQ(folder.Read("dischrge.txt"), kThreeEntries);
}

TEST_F(HostileFileTest, ALinkedLogStaysALinkAndItsBackupStaysPrivate) {
  fs::create_directory(folder.File("synced"));
  folder.Write("synced/runs.txt", kThreeEntries);
  ::chmod(folder.File("synced/runs.txt").c_str(), 0600);
  fs::create_symlink("synced/runs.txt", folder.File("dischrge.txt"));
  StartIn(Discharge);
  EXPECT_EQ(RunLogEntries(), ThreeStored());
  StartRun();
  AdvanceTo(1);
  EXPECT_TRUE(IsRunning());
  EXPECT_TRUE(fs::is_symlink(folder.File("dischrge.txt")));
  EXPECT_EQ(folder.Read("synced/runs.txt"), ThreeEntriesAnd(1));
  EXPECT_EQ(fs::status(folder.File("synced/runs.txt")).permissions(), fs::perms(0600));
  EXPECT_EQ(folder.Read("dischrge.bak"), kThreeEntries);
  EXPECT_EQ(fs::status(folder.File("dischrge.bak")).permissions(), fs::perms(0600));
  EXPECT_EQ(folder.Listing(), "config dischrge.bak dischrge.txt synced");
}

TEST_F(HostileFileTest, ALinkThatSomeoneElsePlantedInASharedFolderIsNotWrittenThrough) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a link to another user";
  // A folder that anyone may write to, like /tmp, with a link of another user in it.
  fs::create_directory(folder.File("shared"));
  ::chmod(folder.File("shared").c_str(), 01777);
  folder.Write("victim.txt", "0\r\n");
  fs::create_symlink(folder.File("victim.txt"), folder.File("shared/dischrge.txt"));
  ASSERT_EQ(::lchown(folder.File("shared/dischrge.txt").c_str(), 65534, 65534), 0);
  StartIn(Discharge);
  const std::string log = folder.File("shared/dischrge.txt");
  EXPECT_EQ(SaveLogFile(log.c_str(), 5), -2);
  EXPECT_EQ(folder.Read("victim.txt"), "0\r\n");
  EXPECT_TRUE(fs::is_symlink(log));
}

TEST_F(HostileFileTest, AFolderDeeperThanAnyPathRecordsItsRuns) {
  // Deeper than PATH_MAX: its path can be named, but no file in it can be opened by that path.
  const std::string part(250, 'd');
  for (int depth = 0; depth < 20; ++depth) {
    ASSERT_EQ(::mkdir(part.c_str(), 0755), 0);
    ASSERT_EQ(::chdir(part.c_str()), 0);
  }
  std::ofstream("dischrge.txt", std::ios::binary) << kThreeEntries;
  StartIn(Discharge);
  EXPECT_GT(ProgramDir.size(), 4096u);
  EXPECT_EQ(RunLogEntries(), ThreeStored());
  AnswerMessageBoxes(IDOK);
  StartRun();
  AdvanceTo(2);
  EXPECT_TRUE(IsRunning());
  EXPECT_EQ(platform.MessageBoxLog().size(), 0u);
  std::ifstream log("dischrge.txt", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(log), {}), ThreeEntriesAnd(2));
  EXPECT_EQ(LoadLogFile((ProgramDir + "dischrge.bak").c_str()), 1);
  // Cleared from the inside out: the tree is too deep to be removed by its path.
  app.reset();
  for (const char* name : {"dischrge.txt", "dischrge.bak"}) ::unlink(name);
  for (int depth = 0; depth < 20; ++depth) {
    ASSERT_EQ(::chdir(".."), 0);
    ASSERT_EQ(::rmdir(part.c_str()), 0);
  }
}

// The folder the program is started in: one that another user owns, or that others may change
// without the sticky bit, is refused with a message, and nothing in it is touched.
TEST_F(HostileFileTest, AFolderAnotherUserControlsIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a folder to another user";
  constexpr uid_t kNobody = 65534;
  const struct {
    const char* name;
    mode_t mode;
    uid_t owner;
    bool refused;
  } cases[] = {
      {"own", 0755, 0, false},
      {"own-shared-sticky", 01777, 0, false},
      {"own-open-to-all", 0777, 0, true},
      {"foreign", 0755, kNobody, true},
      {"foreign-open-to-all", 0777, kNobody, true},
  };
  folder.Write("victim.txt", kThreeEntries);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder.File(c.name);
    fs::create_directory(path);
    // The other user's trap: the log a link to the victim's file.
    fs::create_symlink(folder.File("victim.txt"), path + "/dischrge.txt");
    ASSERT_EQ(::lchown((path + "/dischrge.txt").c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chown(path.c_str(), c.owner, c.owner), 0);
    ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
    ASSERT_EQ(::chdir(path.c_str()), 0);
    WriteSetting("StartMode", "1");
    const size_t asked = platform.MessageBoxLog().size();
    const bool started = InitProgramState();
    ASSERT_EQ(::chdir(folder.Path().c_str()), 0);
    EXPECT_EQ(started, !c.refused);
    if (c.refused) {
      ASSERT_EQ(platform.MessageBoxLog().size(), asked + 1);
      EXPECT_NE(platform.MessageBoxLog().back().Text.find("gehört einem anderen Benutzer"),
                std::string::npos);
    } else {
      // Trusted folder, foreign link: read or not, it is never written through.
      EXPECT_EQ(SaveLogFile((path + "/dischrge.txt").c_str(), 5), -2);
    }
    EXPECT_EQ(folder.Read("victim.txt"), kThreeEntries);
    EXPECT_TRUE(fs::is_symlink(path + "/dischrge.txt"));
    ProgramFolder::Release();
  }
}

// A folder the user may write and enter but not list is held by a descriptor that cannot be
// locked: a lock file inside it keeps the second copy out, and goes with the first.
TEST_F(HostileFileTest, AFolderThatMayOnlyBeEnteredIsLockedAllTheSame) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can read every folder; the check runs as nobody";
  constexpr uid_t kNobody = 65534;
  const std::string path = folder.File("hidden");
  ::chmod(folder.Path().c_str(), 0755);
  fs::create_directory(path);
  ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0300), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0 || ::chdir(path.c_str()) != 0)
      ::_exit(100);
    int error = 0;
    if (ProgramFolder::ClaimCurrent(error) != ProgramFolder::Claim::Held) ::_exit(1);
    // The second copy, a process of its own.
    const pid_t second = ::fork();
    if (second == 0) {
      int again = 0;
      ::_exit(ProgramFolder::ClaimCurrent(again) == ProgramFolder::Claim::Taken ? 0 : 3);
    }
    int status = 0;
    ::waitpid(second, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ::_exit(WEXITSTATUS(status) + 10);
    ProgramFolder::Release();
    if (::access(LockFile::kName, F_OK) == 0) ::_exit(4);
    if (ProgramFolder::ClaimCurrent(error) != ProgramFolder::Claim::Held) ::_exit(5);
    ProgramFolder::Release();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  ::chmod(path.c_str(), 0755);
}

}  // namespace
