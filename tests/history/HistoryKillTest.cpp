// A run cut at every step of a minute's transaction: a child process writes the history and is
// killed with SIGKILL just before its n-th write, sync or truncation of a file, for every n
// until the minute goes through. The next start must find the database whole, with the run
// ending either at the minute before or at the cut minute, never between.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstring>
#include <ostream>
#include <string>

#include "history/HistoryStore.h"
#include "support/BatteryReading.h"
#include "support/TempFolder.h"

namespace {

constexpr std::int64_t kNoon = 1797422400;

// A file system layer over the default one that counts the calls that change files and kills
// the process at the chosen one.
struct KillSwitch {
  static inline long killBefore = -1;  // the call that is not made; −1 for none
  static inline long calls = 0;
  static void Step() {
    if (killBefore >= 0 && calls++ == killBefore) kill(getpid(), SIGKILL);
  }
};

sqlite3_vfs* base = nullptr;

struct CountedFile {
  sqlite3_file file;
  sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) {
  return reinterpret_cast<CountedFile*>(file)->real;
}

int Close(sqlite3_file* f) {
  return Real(f)->pMethods->xClose(Real(f));
}
int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
  return Real(f)->pMethods->xRead(Real(f), buffer, amount, offset);
}
int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
  KillSwitch::Step();
  return Real(f)->pMethods->xWrite(Real(f), buffer, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  KillSwitch::Step();
  return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
  KillSwitch::Step();
  return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
  return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
  return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
  return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
  return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
  return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
  return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
  Real(f)->pMethods->xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
  return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}

// Version 2: no memory-mapped reads, so every change to a file goes through Write.
const sqlite3_io_methods kCountedMethods = {2,
                                            Close,
                                            Read,
                                            Write,
                                            Truncate,
                                            Sync,
                                            FileSize,
                                            Lock,
                                            Unlock,
                                            CheckReservedLock,
                                            FileControl,
                                            SectorSize,
                                            DeviceCharacteristics,
                                            ShmMap,
                                            ShmLock,
                                            ShmBarrier,
                                            ShmUnmap,
                                            nullptr,
                                            nullptr};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  auto* counted = reinterpret_cast<CountedFile*>(file);
  counted->real = reinterpret_cast<sqlite3_file*>(counted + 1);
  const int code = base->xOpen(base, name, counted->real, flags, outFlags);
  file->pMethods = counted->real->pMethods ? &kCountedMethods : nullptr;
  return code;
}

// Makes the counting layer SQLite's default, in the child only.
void InstallKillSwitch() {
  static sqlite3_vfs counted;
  base = sqlite3_vfs_find(nullptr);
  counted = *base;
  counted.zName = "killswitch";
  counted.szOsFile = static_cast<int>(sizeof(CountedFile)) + base->szOsFile;
  counted.xOpen = Open;
  sqlite3_vfs_register(&counted, 1);
}

BatteryState Reading(int minute) {
  return BatteryReading()
      .Status(BatteryStatus::Unknown)
      .Percent(90.0 - minute)
      .Energy(45.0 - minute * 0.5)
      .Power(10.0 + minute)
      .Volts(12);
}

enum class Setting { SameConnection, FreshConnection, Checkpoint };

const char* NameOf(Setting setting) {
  switch (setting) {
    case Setting::SameConnection:
      return "SameConnection";
    case Setting::FreshConnection:
      return "FreshConnection";
    case Setting::Checkpoint:
      return "Checkpoint";
  }
  return "";
}

void PrintTo(Setting setting, std::ostream* out) {
  *out << NameOf(setting);
}

// The child: a run with minutes 1 to 3, then the cut minute 4 with the kill switch armed.
[[noreturn]] void WriteRun(const std::string& path, Setting setting, long killBefore) {
  InstallKillSwitch();
  HistoryStore store;
  if (!store.Open(path, true, 0)) _exit(2);
  const std::int64_t id = store.BeginRun(1, kNoon, Reading(0));
  for (int minute = 1; minute <= 3; ++minute) {
    if (!store.RecordMinute(id, minute, kNoon + minute * 60, Reading(minute))) _exit(3);
  }
  if (setting == Setting::FreshConnection) {
    // The last connection's close folds the log into the database: the cut minute is the
    // first write of a new write-ahead log.
    store.Close();
    if (!store.Open(path, false, 0)) _exit(4);
  }
  // A checkpoint at every commit: the cut minute also copies pages into the database file.
  if (setting == Setting::Checkpoint && !store.Connection().Exec("PRAGMA wal_autocheckpoint = 1")) {
    _exit(5);
  }
  KillSwitch::killBefore = killBefore;
  const bool written = store.RecordMinute(id, 4, kNoon + 240, Reading(4));
  KillSwitch::killBefore = -1;
  _exit(written ? 0 : 6);
}

std::string IntegrityCheck(const std::string& path) {
  sqlite3* db = nullptr;
  std::string result;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_exec(
        db, "PRAGMA integrity_check",
        [](void* out, int, char** values, char**) {
          *static_cast<std::string*>(out) += values[0] ? values[0] : "";
          return 0;
        },
        &result, nullptr);
  }
  sqlite3_close(db);
  return result;
}

class HistoryKillTest : public ::testing::TestWithParam<Setting> {
 protected:
  HistoryKillTest() {
    setenv("TZ", "UTC", 1);
    tzset();
  }
  TempFolder folder;
};

TEST_P(HistoryKillTest, ACutMinuteIsEitherWholeOrGone) {
  long cuts = 0;
  for (long killBefore = 0;; ++killBefore) {
    SCOPED_TRACE("killed before file call " + std::to_string(killBefore));
    const std::string path = folder.File("run" + std::to_string(killBefore) + ".db");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) WriteRun(path, GetParam(), killBefore);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;

    // The next start.
    EXPECT_EQ(IntegrityCheck(path), "ok");
    HistoryStore next;
    ASSERT_TRUE(next.Open(path, false, 0)) << next.LastError();
    std::vector<int> modes;
    ASSERT_TRUE(next.MarkUnfinishedRunsCutOff(modes));
    const std::vector<HistoryRun> runs = next.RunsOfMode(1);
    ASSERT_EQ(runs.size(), 1u);
    const HistoryRun& run = runs[0];
    EXPECT_EQ(run.End, RunEnd::CutOff);
    const std::vector<MinuteSample> samples = next.MinuteSamples(run.Id);
    ASSERT_TRUE(run.Minutes == 3 || run.Minutes == 4) << run.Minutes;
    ASSERT_EQ(samples.size(), static_cast<size_t>(run.Minutes));
    for (int minute = 1; minute <= run.Minutes; ++minute) {
      const MinuteSample& sample = samples[static_cast<size_t>(minute - 1)];
      EXPECT_EQ(sample.Minute, minute);
      EXPECT_EQ(sample.Percent, Reading(minute).Percent);
      EXPECT_EQ(sample.PowerW, Reading(minute).PowerW);
    }
    EXPECT_EQ(run.PercentEnd, Reading(run.Minutes).Percent);
    if (!killed) {
      // The child got through: every call of the minute has had its cut.
      EXPECT_EQ(run.Minutes, 4);
      break;
    }
    ++cuts;
  }
  // A commit writes its pages and syncs at the very least.
  EXPECT_GE(cuts, 2);
}

INSTANTIATE_TEST_SUITE_P(All, HistoryKillTest,
                         ::testing::Values(Setting::SameConnection, Setting::FreshConnection,
                                           Setting::Checkpoint),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

}  // namespace
