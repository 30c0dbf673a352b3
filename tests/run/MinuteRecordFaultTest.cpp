#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "log/RunLog.h"
#include "log/TPerformanceArray.h"
#include "platform/context/Api.h"
#include "state/ProgramState.h"
#include "support/RunFixture.h"

namespace {

// A minute record cut off part-way, as a full disk or a failing disk would cut it.
struct CutCase {
  const char* name;
  const char* file;    // the write that fails: the backup copy or the log itself
  int minute;          // the record that is cut
  std::int64_t bytes;  // how much of it reaches the disk; a negative count is from its end
  bool runEnds;        // the program tells the user and ends the run
  int logRecord;       // the run's minutes that the log keeps afterwards; 0 for none
  int backupRecord;    // the same for the backup
};

void PrintTo(const CutCase& c, std::ostream* out) {
  *out << c.name;
}

class MinuteRecordFaultTest : public RunFixture, public ::testing::WithParamInterface<CutCase> {
 protected:
  // The log with the three entries, and with the running entry of this record if there is one.
  static std::string LogWith(int record) {
    return record ? ThreeEntriesAnd(record) : kThreeEntries;
  }
};

TEST_P(MinuteRecordFaultTest, AfterARestartTheLogIsWhole) {
  const CutCase& c = GetParam();
  StartIn(Discharge, "", kThreeEntries);
  AnswerMessageBoxes(IDOK);
  StartRun();
  AdvanceTo(c.minute - 1, 59);
  const std::int64_t size = static_cast<std::int64_t>(ThreeEntriesAnd(c.minute).size());
  // Only a copy writes the backup: where links work, the old log itself becomes the backup.
  platform.RefuseHardLinks(std::string(c.file) == "dischrge.bak");
  platform.SetWriteFaultAfterBytes(c.bytes >= 0 ? c.bytes : size + c.bytes, folder.File(c.file));
  AdvanceTo(c.minute);

  // A failed log write ends the run; a failed backup is told, and the run goes on.
  ASSERT_EQ(platform.MessageBoxLog().size(), 1u);
  EXPECT_EQ(platform.MessageBoxLog()[0].Caption,
            c.runEnds ? "Minutendatei schreiben" : "Sicherung anlegen");
  EXPECT_TRUE(c.runEnds ? IsIdle() : IsRunning());
  EXPECT_EQ(folder.Read("dischrge.txt"), LogWith(c.logRecord));
  EXPECT_EQ(folder.Read("dischrge.bak"), LogWith(c.backupRecord));

  // The power goes: nothing more is written, and the program starts again.
  app.reset();
  RunLog.reset();
  StartProgram();
  std::vector<std::string> expected = ThreeStored();
  if (c.logRecord) expected.push_back(std::to_string(c.logRecord) + "@16.12.126");
  EXPECT_EQ(RunLogEntries(), expected);
  EXPECT_EQ(folder.Listing(), "config dischrge.bak dischrge.txt");
}

INSTANTIATE_TEST_SUITE_P(
    All, MinuteRecordFaultTest,
    ::testing::Values(CutCase{"FirstLogRecordBeforeItsFirstByte", "dischrge.txt", 1, 0, true, 0, 0},
                      CutCase{"LogInItsCountLine", "dischrge.txt", 4, 1, true, 3, 3},
                      CutCase{"LogInTheStoredEntries", "dischrge.txt", 4, 12, true, 3, 3},
                      CutCase{"LogInTheRunningEntry", "dischrge.txt", 4, -3, true, 3, 3},
                      CutCase{"LogAtItsFlush", "dischrge.txt", 4, 1000, true, 3, 3},
                      CutCase{"BackupHalfway", "dischrge.bak", 4, 20, false, 4, 2},
                      CutCase{"BackupAtItsFlush", "dischrge.bak", 4, 1000, false, 4, 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
