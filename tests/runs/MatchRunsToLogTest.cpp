#include "runs/MatchRunsToLog.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// A run pairs with its log entry by its day and minutes; a run cut off between the log's record
// and the history's trails its entry by a minute and still pairs, also when the log's record of
// the missing minute fell past midnight. One cut off before its first record pairs with none:
// the entry may as well be the run's before it.
TEST(MatchRunsToLogTest, ARunCutOffOneMinuteBehindItsEntryStillPairs) {
  const struct {
    const char* name;
    int runMinutes;
    std::optional<RunEnd> end;
    int entryMinutes;
    int entryDay;  // of December 2026
    bool paired;
    const char* startedAt = "2026-12-16T11:00:00";
    const char* lastRecordAt = "2026-12-16T11:02:00";
  } cases[] = {
      {"equal", 3, RunEnd::Stopped, 3, 16, true},
      {"equal on another day", 3, RunEnd::Stopped, 3, 17, false},
      {"cut off a minute behind", 2, RunEnd::CutOff, 3, 16, true},
      {"cut off before its first record", 0, RunEnd::CutOff, 1, 16, false},
      {"stopped a minute behind", 2, RunEnd::Stopped, 3, 16, false},
      {"cut off two minutes behind", 1, RunEnd::CutOff, 3, 16, false},
      {"going on", 3, std::nullopt, 3, 16, false},
      {"cut off, its last minute past midnight", 2, RunEnd::CutOff, 3, 17, true,
       "2026-12-16T23:57:30", "2026-12-16T23:59:30"},
      {"cut off before its first record, past midnight", 0, RunEnd::CutOff, 1, 17, false,
       "2026-12-16T23:59:30", nullptr},
      {"cut off past midnight, completed from the log", 3, RunEnd::CutOff, 3, 17, true,
       "2026-12-16T23:57:30", "2026-12-16T23:59:30"},
      {"cut off, the entry two days on", 2, RunEnd::CutOff, 3, 18, false},
      {"cut off, the entry the day before", 2, RunEnd::CutOff, 3, 15, false},
  };
  for (const auto& c : cases) {
    HistoryRun run;
    run.Id = 7;
    run.StartedAt = c.startedAt;
    run.Minutes = c.runMinutes;
    if (c.runMinutes > 0 && c.lastRecordAt) run.LastRecordAt = c.lastRecordAt;
    run.End = c.end;
    if (c.end) run.EndedAt = "2026-12-17T00:00:30";
    const std::vector<LoggedRun> logged =
        MatchRunsToLog(1, {{c.entryMinutes, 2026, 12, c.entryDay}}, {run});
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].Run.has_value(), c.paired) << c.name;
  }
}

// Of the runs around a midnight, each entry gets its own: the run cut off just after midnight
// pairs with the new day's entry, and the day before keeps its run of equal minutes.
TEST(MatchRunsToLogTest, RunsAroundMidnightEachPairWithTheirOwnEntry) {
  auto run = [](int id, int minutes, RunEnd end, const char* last) {
    HistoryRun r;
    r.Id = id;
    r.StartedAt = "2026-12-16T20:00:00";
    r.Minutes = minutes;
    r.LastRecordAt = last;
    r.End = end;
    r.EndedAt = last;
    return r;
  };
  const std::vector<HistoryRun> runs = {
      run(1, 4, RunEnd::Stopped, "2026-12-16T21:00:00"),
      run(2, 4, RunEnd::CutOff, "2026-12-16T23:59:40"),
      run(3, 6, RunEnd::Stopped, "2026-12-17T08:00:00"),
  };
  const std::vector<LoggedRun> logged =
      MatchRunsToLog(1, {{4, 2026, 12, 16}, {5, 2026, 12, 17}, {6, 2026, 12, 17}}, runs);
  ASSERT_EQ(logged.size(), 3u);
  std::vector<int> ids;
  for (const LoggedRun& l : logged) ids.push_back(l.Run ? static_cast<int>(l.Run->Id) : 0);
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
}

}  // namespace

namespace {

// A run killed before its first record, after a run of one minute on the same day: the entry is
// the earlier run's, and the killed one stays without an entry (it would else be completed to a
// minute at the next start, a run the log never had).
TEST(MatchRunsToLogTest, ARunKilledBeforeItsFirstRecordTakesNoEntry) {
  HistoryRun earlier;
  earlier.Id = 1;
  earlier.StartedAt = "2026-12-16T10:00:00";
  earlier.Minutes = 1;
  earlier.LastRecordAt = "2026-12-16T10:01:00";
  earlier.End = RunEnd::Stopped;
  earlier.EndedAt = "2026-12-16T10:01:10";
  HistoryRun killed;
  killed.Id = 2;
  killed.StartedAt = "2026-12-16T10:05:00";
  killed.End = RunEnd::CutOff;
  killed.EndedAt = "2026-12-16T10:05:30";
  const std::vector<LoggedRun> logged = MatchRunsToLog(1, {{1, 2026, 12, 16}}, {earlier, killed});
  ASSERT_EQ(logged.size(), 1u);
  ASSERT_TRUE(logged[0].Run);
  EXPECT_EQ(logged[0].Run->Id, 1);
}

}  // namespace
