#include "runs/MatchRunsToLog.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// A run pairs with its log entry by its day and minutes; a run cut off between the log's record
// and the history's trails its entry by a minute and still pairs, also before its first record.
TEST(MatchRunsToLogTest, ARunCutOffOneMinuteBehindItsEntryStillPairs) {
  const struct {
    const char* name;
    int runMinutes;
    std::optional<RunEnd> end;
    int entryMinutes;
    bool paired;
  } cases[] = {
      {"equal", 3, RunEnd::Stopped, 3, true},
      {"cut off a minute behind", 2, RunEnd::CutOff, 3, true},
      {"cut off before its first record", 0, RunEnd::CutOff, 1, true},
      {"stopped a minute behind", 2, RunEnd::Stopped, 3, false},
      {"cut off two minutes behind", 1, RunEnd::CutOff, 3, false},
      {"going on", 3, std::nullopt, 3, false},
  };
  for (const auto& c : cases) {
    HistoryRun run;
    run.Id = 7;
    run.StartedAt = "2026-12-16T11:00:00";
    run.Minutes = c.runMinutes;
    if (c.runMinutes > 0) run.LastRecordAt = "2026-12-16T11:02:00";
    run.End = c.end;
    if (c.end) run.EndedAt = "2026-12-16T11:02:30";
    const std::vector<LoggedRun> logged =
        MatchRunsToLog(1, {{c.entryMinutes, 2026, 12, 16}}, {run});
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].Run.has_value(), c.paired) << c.name;
  }
}

}  // namespace
