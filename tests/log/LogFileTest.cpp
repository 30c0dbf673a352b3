/*
 * Tests SaveLogFile, LoadLogFile and ShowFileError against the global RunLog, each test in a fresh
 * temporary folder with a manual clock and a scripted user whose message boxes are recorded. A
 * save writes a count line, then minutes and a day.month.year line per entry with CRLF endings,
 * and appends the running run's minutes with the clock's date. A save returns 1 on success and -2
 * when writing fails, keeping the old file and leaving no extra file behind; it can first turn the
 * old file into a backup. A load returns 1, -1 when the file cannot be opened or read, and -3 when
 * an entry is malformed.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "log/LogFile.h"
#include "log/RunLog.h"
#include "log/TPerformanceRecord.h"
#include "platform/context/Platform.h"
#include "platform/file/FileCalls.h"
#include "platform/kernel/ManualClock.h"

namespace fs = std::filesystem;

namespace {

// Noon, so that the local date is the same in every nearby time zone.
constexpr std::int64_t March15th1995 = 795268800;
// A second noon instant, in a year after 1999, so that the running entry's year is written with
// three digits.
constexpr std::int64_t December16th2026 = 1797422400;

// Mirrors one RunLog record for comparison. The field order matches the brace initialisers in the
// cases, and the defaulted equality lets EXPECT_EQ compare whole vectors.
struct Entry {
  int Minutes, Day, Month, Year;
  bool operator==(const Entry&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Entry& e) {
  return out << e.Minutes << '@' << e.Day << '.' << e.Month << '.' << e.Year;
}

// A folder of its own per test, the platform on the manual clock and a fresh RunLog.
class LogFileTest : public ::testing::Test {
 protected:
  // mkdtemp replaces the XXXXXX in place, so pattern then holds the created folder's path. The new
  // RunLog keeps one test's entries from leaking into the next.
  void SetUp() override {
    char pattern[] = "/tmp/zellwart-log-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    RunLog = std::make_unique<TPerformanceArray>(10, 0, 10);
  }
  // The log is released before its folder is removed.
  void TearDown() override {
    RunLog.reset();
    fs::remove_all(dir_);
  }

  std::string Path(const std::string& name) const { return dir_ + "/" + name; }

  // Binary mode keeps CR bytes exactly as given, so CRLF expectations compare byte for byte.
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }

  std::string Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  // Sorted so that comparisons do not depend on directory order. The tests use it to prove that no
  // temporary file is left beside the log.
  std::vector<std::string> FolderNames() const {
    std::vector<std::string> names;
    for (const auto& item : fs::directory_iterator(dir_)) names.push_back(item.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Static so that the capture-free lambdas stored as plain function pointers in the cases below
  // can call it. The casts wrap values outside the narrow field types, so the tests pass in-range
  // values.
  static void Add(int minutes, int day, int month, int year) {
    LogDate date;
    date.Day = static_cast<std::int8_t>(day);
    date.Month = static_cast<std::int8_t>(month);
    date.Year = static_cast<std::int16_t>(year);
    RunLog->Add(new TPerformanceRecord(static_cast<std::int16_t>(minutes), date));
  }

  // Reads the records back by index in container order, as a save or load leaves them.
  static std::vector<Entry> Entries() {
    std::vector<Entry> entries;
    for (int i = 0; i < RunLog->GetItemsInContainer(); ++i) {
      std::int16_t minutes = 0;
      LogDate date;
      RunLog->GetRecord(i, minutes, date);
      entries.push_back({minutes, date.Day, date.Month, date.Year});
    }
    return entries;
  }

  // The manual clock supplies the date of the running entry, and the scripted user records message
  // boxes in MessageBoxLog instead of showing them.
  Platform platform_{{.manualClock = true, .startSeconds = March15th1995, .scriptedUser = true}};
  std::string dir_;
};

TEST_F(LogFileTest, SaveWritesTheStoredEntriesAndTheRunningOne) {
  Add(120, 14, 3, 95);
  // The count of 2 includes the running entry, which is written but not added to RunLog, as the
  // Entries check after it shows.
  ASSERT_EQ(SaveLogFile(Path("dischrge.txt").c_str(), 42), 1);
  EXPECT_EQ(Read("dischrge.txt"), "2\r\n120\r\n14.03.95\r\n42\r\n15.03.95\r\n");
  EXPECT_EQ(Entries(), (std::vector<Entry>{{120, 14, 3, 95}}));

  // Without a running run only the stored entries are written.
  ASSERT_EQ(SaveLogFile(Path("dischrge.txt").c_str(), -1), 1);
  EXPECT_EQ(Read("dischrge.txt"), "1\r\n120\r\n14.03.95\r\n");
}

TEST_F(LogFileTest, SaveFormatsEdgeValues) {
  struct Case {
    const char* name;
    std::vector<Entry> stored;
    std::int16_t minutes;
    std::int64_t now;
    std::string expected;
  };
  // Day and month are padded to two digits with the sign counted in the width, so -3 stays -3, 0
  // becomes 00 and -1 stays -1. A running count of 0 still writes an entry, while -1 writes none.
  const Case cases[] = {
      {"empty log", {}, -1, March15th1995, "0\r\n"},
      {"first minute ever", {}, 1, March15th1995, "1\r\n1\r\n15.03.95\r\n"},
      {"zero minutes count", {}, 0, March15th1995, "1\r\n0\r\n15.03.95\r\n"},
      {"year after 1999", {{90, 7, 1, 105}}, -1, March15th1995, "1\r\n90\r\n07.01.105\r\n"},
      {"today after 1999", {}, 5, December16th2026, "1\r\n5\r\n16.12.126\r\n"},
      {"fields as stored",
       {{-7, -3, 0, 5}, {32767, 31, 12, -1}},
       -1,
       March15th1995,
       "2\r\n-7\r\n-3.00.05\r\n32767\r\n31.12.-1\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Flush empties the log so each case starts from its own stored entries only.
    RunLog->Flush();
    for (const auto& e : c.stored) Add(e.Minutes, e.Day, e.Month, e.Year);
    // Moves today to the case's instant, which sets the date of the running entry.
    platform_.Manual().SetSeconds(c.now);
    ASSERT_EQ(SaveLogFile(Path("log.txt").c_str(), c.minutes), 1);
    EXPECT_EQ(Read("log.txt"), c.expected);
    EXPECT_EQ(Entries(), c.stored);
  }
}

// A minute record writes the stored entries again each minute: whatever changed the log since
// the save before shows in the next file, whichever way it changed.
TEST_F(LogFileTest, EachSaveWritesTheLogAsItIsNow) {
  struct Case {
    const char* name;
    void (*change)();
    std::string expected;
  };
  const Case cases[] = {
      {"nothing", [] {}, "2\r\n120\r\n14.03.95\r\n42\r\n15.03.95\r\n"},
      {"an entry added", [] { Add(7, 1, 2, 95); },
       "3\r\n120\r\n14.03.95\r\n7\r\n01.02.95\r\n42\r\n15.03.95\r\n"},
      {"an entry deleted", [] { RunLog->Destroy(0); }, "1\r\n42\r\n15.03.95\r\n"},
      {"all deleted and one added",
       [] {
         RunLog->Flush();
         Add(121, 14, 3, 95);
       },
       "2\r\n121\r\n14.03.95\r\n42\r\n15.03.95\r\n"},
      {"a new log of the same size",
       [] {
         // Replacing the whole array checks that each save reads the current global RunLog rather
         // than anything held from the save before.
         RunLog = std::make_unique<TPerformanceArray>(10, 0, 10);
         Add(99, 14, 3, 95);
       },
       "2\r\n99\r\n14.03.95\r\n42\r\n15.03.95\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh log per case, because earlier cases delete, flush or replace entries.
    RunLog = std::make_unique<TPerformanceArray>(10, 0, 10);
    Add(120, 14, 3, 95);
    ASSERT_EQ(SaveLogFile(Path("log.txt").c_str(), 41), 1);
    c.change();
    ASSERT_EQ(SaveLogFile(Path("log.txt").c_str(), 42), 1);
    EXPECT_EQ(Read("log.txt"), c.expected);
  }
}

TEST_F(LogFileTest, SavedLogLoadsBackUnchanged) {
  // Includes the extremes of the narrow fields, -128 and 127 for day and month and -32768 and
  // 32767 for minutes and year, to show that the text form loses nothing.
  const std::vector<Entry> stored = {
      {120, 14, 3, 95}, {0, 1, 1, 0}, {-5, -128, 127, -32768}, {32767, 31, 12, 32767}};
  for (const auto& e : stored) Add(e.Minutes, e.Day, e.Month, e.Year);
  ASSERT_EQ(SaveLogFile(Path("log.txt").c_str(), 42), 1);
  ASSERT_EQ(LoadLogFile(Path("log.txt").c_str()), 1);
  std::vector<Entry> expected = stored;
  // After loading, the running entry from the save is an ordinary last entry.
  expected.push_back({42, 15, 3, 95});
  EXPECT_EQ(Entries(), expected);
}

TEST_F(LogFileTest, LoadReadsToleratesAndStopsAtBadEntries) {
  struct Case {
    const char* name;
    std::string text;
    int result;
    std::vector<Entry> entries;
  };
  // With the 8 characters before it, this makes a date word of exactly 255 characters, the longest
  // accepted; one more character fails with -3.
  const std::string longTail(255 - 8, 'x');
  // Fields keep their low bits: 300 gives 44 (300 - 256), 257 gives 1, 70000 gives 4464 (70000 -
  // 65536), and 1234567890 gives 722 in 16 bits and -46 in 8 bits. Overflowing text saturates
  // first, so the largest long keeps all ones in 16 bits, -1, and the smallest keeps 0. Entries
  // past the count are ignored, and those read before a bad one stay loaded with -3. The NUL ends
  // the month's digits like any other non-digit, so the month is 0.
  const Case cases[] = {
      {"the format",
       "2\r\n120\r\n14.03.95\r\n42\r\n15.03.95\r\n",
       1,
       {{120, 14, 3, 95}, {42, 15, 3, 95}}},
      {"LF only", "1\n5\n01.02.03\n", 1, {{5, 1, 2, 3}}},
      {"blanks, tabs and blank lines", "\n  1 \r\n\r\n\t5   01.02.03", 1, {{5, 1, 2, 3}}},
      {"runs of dots", "1\n5\n14..03.95", 1, {{5, 14, 3, 95}}},
      {"leading and trailing dot", "1\n5\n.14.03.95.", 1, {{5, 14, 3, 95}}},
      {"parts after the third", "1\n5\n14.03.95.x", 1, {{5, 14, 3, 95}}},
      {"parts read like atol", "1\n5\n7a.+3b.-5", 1, {{5, 7, 3, -5}}},
      {"parts without digits", "1\n5\nx.y.z", 1, {{5, 0, 0, 0}}},
      {"low bits of day, month, year", "1\n5\n300.257.70000", 1, {{5, 44, 1, 4464}}},
      {"low bits of minutes", "1\n65537\n01.01.95", 1, {{1, 1, 1, 95}}},
      {"huge minutes saturate", "1\n99999999999999999999999\n01.01.95", 1, {{-1, 1, 1, 95}}},
      {"saturation just past 64 bits", "1\n20000000000000000000\n01.01.95", 1, {{-1, 1, 1, 95}}},
      {"negative saturation", "1\n-20000000000000000000\n01.01.-70000", 1, {{0, 1, 1, -4464}}},
      {"number glued to the date", "1\n5abc.1.2", 1, {{5, 0, 1, 2}}},
      {"signs and leading zeros",
       "2\n+5\n01.02.03\n007\n001.002.003",
       1,
       {{5, 1, 2, 3}, {7, 1, 2, 3}}},
      {"nine-digit fields",
       "1\n123456789\n123456789.123456789.123456789",
       1,
       {{-13035, 21, 21, -13035}}},
      {"ten-digit fields", "1\n1234567890\n1234567890.01.1234567890", 1, {{722, -46, 1, 722}}},
      {"date word of 255 characters", "1\n5\n01.02.03" + longTail, 1, {{5, 1, 2, 3}}},
      {"more entries than counted", "1\n1\n01.01.95\n2\n02.01.95\n", 1, {{1, 1, 1, 95}}},
      {"count of zero", "0\r\n", 1, {}},
      {"negative count", "-4\n1\n01.01.95", 1, {}},
      {"fewer entries than counted",
       "3\n1\n01.01.95\n2\n02.01.95\n",
       -3,
       {{1, 1, 1, 95}, {2, 2, 1, 95}}},
      {"two date parts", "2\n1\n01.01.95\n5\n14.03\n", -3, {{1, 1, 1, 95}}},
      {"dots only", "1\n5\n...", -3, {}},
      {"minutes not a number", "2\n1\n01.01.95\nx\n02.01.95", -3, {{1, 1, 1, 95}}},
      {"a sign alone", "1\n-\n01.01.95", -3, {}},
      {"ends before the date", "1\n5\n", -3, {}},
      {"date word of 256 characters", "1\n5\n01.02.03" + longTail + "x", -3, {}},
      {"empty file", "", -3, {}},
      {"no number as count", "Anzahl\n1\n01.01.95", -3, {}},
      {"NUL bytes", std::string("1\n5\n01.0\0002.03", 13), 1, {{5, 1, 0, 3}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RunLog->Flush();
    // The stale entry is gone in every case, even those returning -3 with nothing read, so any
    // load that opens the file replaces the log.
    Add(999, 9, 9, 99);  // whatever was there before is replaced
    Write("log.txt", c.text);
    EXPECT_EQ(LoadLogFile(Path("log.txt").c_str()), c.result);
    EXPECT_EQ(Entries(), c.entries);
  }
}

TEST_F(LogFileTest, LoadThatCannotOpenLeavesRunLogAsItWas) {
  Write("log.txt", "2\r\n120\r\n14.03.95\r\n42\r\n15.03.95\r\n");
  ASSERT_EQ(LoadLogFile(Path("log.txt").c_str()), 1);
  const std::vector<Entry> loaded = Entries();

  // -1 leaves the log untouched, unlike -3, which clears it.
  EXPECT_EQ(LoadLogFile(Path("missing.txt").c_str()), -1);
  EXPECT_EQ(LoadLogFile(dir_.c_str()), -1);  // a folder opens but cannot be read
  EXPECT_EQ(Entries(), loaded);
}

// Lets files grow to a few bytes only, as a full disk would, for as long as it lives.
class FileSizeLimit {
 public:
  // Lowers only the soft RLIMIT_FSIZE. SIGXFSZ is ignored so that a write past the limit fails
  // with an error instead of ending the test process.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Restores the limit and the handler; copying is deleted so this happens once.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  sighandler_t oldHandler_;
};

TEST_F(LogFileTest, FailedSaveKeepsThePreviousFileAndLeavesNothingBehind) {
  const std::string previous = "1\r\n120\r\n14.03.95\r\n";
  Add(120, 14, 3, 95);
  Add(60, 15, 3, 95);

  // A full disk: the old file stays as it was.
  Write("log.txt", previous);
  {
    // Eight bytes are fewer than the new content of two stored entries and the running one.
    FileSizeLimit limit(8);
    EXPECT_EQ(SaveLogFile(Path("log.txt").c_str(), 42), -2);
  }
  EXPECT_EQ(Read("log.txt"), previous);

  // A path in a missing folder and a path that is a folder.
  EXPECT_EQ(SaveLogFile(Path("missing/log.txt").c_str(), 42), -2);
  fs::create_directory(Path("folder.txt"));
  EXPECT_EQ(SaveLogFile(Path("folder.txt").c_str(), -1), -2);

  // Only the folder created for the test and the untouched log remain, so no failed save left a
  // temporary file behind.
  EXPECT_EQ(FolderNames(), (std::vector<std::string>{"folder.txt", "log.txt"}));
  EXPECT_EQ(Read("log.txt"), previous);
  // A failed save leaves RunLog's two entries as they were.
  EXPECT_EQ(RunLog->GetItemsInContainer(), 2);
}

// The backup is the file as it was, byte for byte, whether the folder's file system lets the old
// file itself become the backup or the bytes are copied.
TEST_F(LogFileTest, TheBackupIsTheOldFileExactlyForEverySize) {
  // With hard links refused, the backup must be a copied file. The sizes include an empty file and
  // sizes on both sides of 2048.
  for (bool linksRefused : {false, true}) {
    platform_.RefuseHardLinks(linksRefused);
    for (size_t size : {0, 2047, 2048, 2049, 5000}) {
      SCOPED_TRACE(testing::Message() << size << (linksRefused ? " copied" : " linked"));
      std::string bytes(size, '\0');
      // The bytes depend on size, so each size's content differs and a backup left from an earlier
      // size cannot pass.
      for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + size) % 256);
      Write("log.txt", bytes);
      // A longer old backup shows that the new one is truncated to the old file's length, not
      // written over the start.
      Write("log.bak", std::string(6000, 'o'));  // a longer old backup is replaced whole
      ::chmod(Path("log.txt").c_str(), 0640);
      ASSERT_EQ(SaveLogFile(Path("log.txt").c_str(), 5, Path("log.bak").c_str()), 1);
      EXPECT_EQ(Read("log.bak"), bytes);
      EXPECT_EQ(fs::status(Path("log.bak")).permissions(), fs::perms(0640));
      EXPECT_EQ(Read("log.txt"), "1\r\n5\r\n15.03.95\r\n");
    }
  }
  EXPECT_EQ(FolderNames(), (std::vector<std::string>{"log.bak", "log.txt"}));
}

TEST_F(LogFileTest, ABackupThatCannotBeMadeLeavesTheOldOneAndTheSaveGoesOn) {
  const std::string saved = "1\r\n5\r\n15.03.95\r\n";
  Write("log.bak", "old");
  EXPECT_EQ(SaveLogFile(Path("log.txt").c_str(), 5, Path("log.bak").c_str()), 1);
  // With no log file yet, there was nothing to back up, so the old backup stays.
  EXPECT_EQ(Read("log.bak"), "old");  // there was no log to back up
  EXPECT_EQ(Read("log.txt"), saved);

  // A backup path in a missing folder does not stop the save, which still returns 1.
  EXPECT_EQ(SaveLogFile(Path("log.txt").c_str(), 5, Path("missing/log.bak").c_str()), 1);
  // A copy cut short by a full disk.
  platform_.RefuseHardLinks(true);
  Write("log.txt", "0\r\n");
  // The injected fault cuts the copy after two bytes; the old backup survives whole and the log is
  // still written.
  platform_.SetWriteFaultAfterBytes(2, Path("log.bak"));
  EXPECT_EQ(SaveLogFile(Path("log.txt").c_str(), 5, Path("log.bak").c_str()), 1);
  EXPECT_EQ(Read("log.bak"), "old");
  EXPECT_EQ(Read("log.txt"), saved);
  EXPECT_EQ(FolderNames(), (std::vector<std::string>{"log.bak", "log.txt"}));
}

// Links are written through, to the file they point at, for the log and for its backup; the
// old file becomes the backup also across folders.
TEST_F(LogFileTest, LinkedLogAndBackupStayLinks) {
  fs::create_directory(Path("synced"));
  Write("synced/runs.txt", "0\r\n");
  Write("synced/runs.bak", "old");
  // Relative targets resolve against the link's folder, so both links point into synced.
  fs::create_symlink("synced/runs.txt", Path("log.txt"));
  fs::create_symlink("synced/runs.bak", Path("log.bak"));
  for (bool linksRefused : {false, true}) {
    SCOPED_TRACE(linksRefused);
    platform_.RefuseHardLinks(linksRefused);
    const std::string before = Read("log.txt");
    ASSERT_EQ(SaveLogFile(Path("log.txt").c_str(), 5, Path("log.bak").c_str()), 1);
    // Both with hard links and with copying, the backup lands in the file the backup link points
    // at, and neither link is replaced by a regular file.
    EXPECT_EQ(Read("synced/runs.bak"), before);
    EXPECT_EQ(Read("synced/runs.txt"), "1\r\n5\r\n15.03.95\r\n");
    EXPECT_TRUE(fs::is_symlink(Path("log.txt")));
    EXPECT_TRUE(fs::is_symlink(Path("log.bak")));
  }
}

TEST_F(LogFileTest, ShowFileErrorAsksOneBoxWithThePathAsItIs) {
  // A path of over 300 characters shows that the message carries the path unshortened.
  const std::string path = "/home/Anna/Logs/" + std::string(300, 'X') + "/DISCHRGE.txt";
  // A value used only as the owner, to check that it reaches the recorded box unchanged.
  HWND owner = reinterpret_cast<HWND>(std::uintptr_t{7});
  ShowFileError(owner, "Minutendatei schreiben", path.c_str());

  ASSERT_EQ(platform_.MessageBoxLog().size(), 1u);
  const MessageBoxRequest& box = platform_.MessageBoxLog()[0];
  EXPECT_EQ(box.Owner, owner);
  EXPECT_EQ(box.Caption, "Minutendatei schreiben");
  EXPECT_EQ(box.Style, 0x30u);
  EXPECT_EQ(box.Text, "Dateifehler!\nPrüfen Sie, ob der Datenträger voll oder er bzw. die Datei " +
                          path + " schreibgeschützt ist.");
}

// A failed call of the replacement keeps the old file, and the message about the file names
// the system's reason.
TEST_F(LogFileTest, AFailedSystemCallIsToldWithItsReason) {
  // Each case fails one stage of the replacement, namely opening, writing, syncing and renaming.
  // The reason appended after the standard text comes from the error of the last failure.
  const struct {
    FileCall call;
    int error;
    const char* reason;
  } cases[] = {
      {FileCall::OpenAt, EACCES, "Der Zugriff wurde verweigert."},
      {FileCall::Write, ENOSPC, "Der Datenträger ist voll."},
      {FileCall::Fsync, EIO, "Der Datenträger meldet einen Ein-/Ausgabefehler."},
      {FileCall::RenameAt, EROFS, "Der Datenträger ist schreibgeschützt."},
  };
  const std::string previous = "1\r\n120\r\n14.03.95\r\n";
  Add(120, 14, 3, 95);
  const std::string path = Path("log.txt");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    Write("log.txt", previous);
    FailNextFileCall(c.call, c.error);
    EXPECT_EQ(SaveLogFile(path.c_str(), 42), -2);
    EXPECT_EQ(Read("log.txt"), previous);
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"log.txt"}));
    ShowFileError(0, "Minutendatei schreiben", path.c_str());
    EXPECT_EQ(platform_.MessageBoxLog().back().Text,
              "Dateifehler!\nPrüfen Sie, ob der Datenträger voll oder er bzw. die Datei " + path +
                  " schreibgeschützt ist.\n\nGrund: " + c.reason);
  }
  // A write that succeeds again leaves the message as it always was.
  EXPECT_EQ(SaveLogFile(path.c_str(), 42), 1);
  ShowFileError(0, "Minutendatei schreiben", path.c_str());
  EXPECT_EQ(platform_.MessageBoxLog().back().Text,
            "Dateifehler!\nPrüfen Sie, ob der Datenträger voll oder er bzw. die Datei " + path +
                " schreibgeschützt ist.");
}

}  // namespace
