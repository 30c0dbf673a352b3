/*
 * Tests ComputeRunStatistics, which turns log entries (each with an optional history run) plus
 * wear samples, seen from a given today, into duration figures and optional energy, wear and
 * charge figures. It also tests how TStatisticsDialog renders those figures as German text, and
 * how MatchRunsToLog pairs log entries with history runs. Entry and WithEnergy build the inputs. A
 * figure that cannot be derived stays an empty optional and is shown as a dash.
 */
#include "history/RunStatistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "history/CivilDays.h"
#include "runs/MatchRunsToLog.h"
#include "views/TStatisticsDialog.h"

namespace {

// A log entry alone: Run stays empty, so the run adds to the duration figures only. Its date
// defaults to 1 December 2026.
LoggedRun Entry(int minutes, int year = 2026, int month = 12, int day = 1) {
  LoggedRun run;
  run.Entry = {minutes, year, month, day};
  return run;
}

// An entry dated 1 December 2026 whose history run carries only the start and end energy.
LoggedRun WithEnergy(int minutes, double startWh, double endWh) {
  LoggedRun run = Entry(minutes);
  run.Run = HistoryRun{};
  run.Run->EnergyStartWh = startWh;
  run.Run->EnergyEndWh = endWh;
  return run;
}

// The reference day: "today" and "a year ago" in the wear figures are counted from it.
const std::int32_t kToday = CivilDays(2026, 12, 16);

TEST(RunStatisticsTest, FiguresOfFourRunsAgainstHandComputedValues) {
  // 10, 20, 30, 40 given out of order: mean 25, squares 225 + 25 + 25 + 225 = 500 over n − 1.
  const RunStatistics f =
      ComputeRunStatistics({Entry(30), Entry(10), Entry(40), Entry(20)}, {}, kToday);
  EXPECT_EQ(f.Count, 4);
  EXPECT_EQ(f.Average, 25);
  EXPECT_DOUBLE_EQ(f.Median, 25);  // an even count: the mean of the middle two
  ASSERT_TRUE(f.StandardDeviation);
  EXPECT_NEAR(*f.StandardDeviation, std::sqrt(500.0 / 3), 1e-12);
  EXPECT_DOUBLE_EQ(f.LowerQuartile, 17.5);  // a quarter of the way: 10 + 0.75 × 10
  EXPECT_DOUBLE_EQ(f.UpperQuartile, 32.5);
  EXPECT_EQ(f.Shortest, 10);
  EXPECT_EQ(f.Longest, 40);
  // All on one day: no trend. No history: no energy figures.
  EXPECT_FALSE(f.TrendPerYear);
  EXPECT_FALSE(f.MinutesPerWh);
  EXPECT_FALSE(f.WearNowPercent);
  EXPECT_FALSE(f.WearYearAgoPercent);
}

TEST(RunStatisticsTest, SmallCountsAndTheListsAverage) {
  // The average drops the remainder as the list does; the median does not.
  const RunStatistics two = ComputeRunStatistics({Entry(10), Entry(11)}, {}, kToday);
  EXPECT_EQ(two.Average, 10);
  EXPECT_DOUBLE_EQ(two.Median, 10.5);
  const RunStatistics one = ComputeRunStatistics({Entry(42)}, {}, kToday);
  // With one run, n − 1 is zero, so there is no deviation. Both quartiles collapse to the single
  // value.
  EXPECT_FALSE(one.StandardDeviation);
  EXPECT_DOUBLE_EQ(one.LowerQuartile, 42);
  EXPECT_DOUBLE_EQ(one.UpperQuartile, 42);
  const RunStatistics none = ComputeRunStatistics({}, {}, kToday);
  EXPECT_EQ(none.Count, 0);
}

TEST(RunStatisticsTest, TrendIsTheLeastSquaresSlopePerYear) {
  // A year apart (365 days), 20 minutes shorter: −20 minutes per 365 days.
  const RunStatistics year =
      ComputeRunStatistics({Entry(120, 2025, 1, 1), Entry(100, 2026, 1, 1)}, {}, kToday);
  ASSERT_TRUE(year.TrendPerYear);
  // The per-day slope is scaled by 365.25: −20 / 365 × 365.25 ≈ −20.01.
  EXPECT_NEAR(*year.TrendPerYear, -20 * 365.25 / 365, 1e-9);
  // Days 0, 10, 20 with 100, 110, 90 minutes: (−10 × 0 + 0 × 10 + 10 × −10) / 200 = −0.5 a day.
  const RunStatistics three = ComputeRunStatistics(
      {Entry(100, 2026, 1, 1), Entry(110, 2026, 1, 11), Entry(90, 2026, 1, 21)}, {}, kToday);
  ASSERT_TRUE(three.TrendPerYear);
  EXPECT_NEAR(*three.TrendPerYear, -0.5 * 365.25, 1e-9);
}

TEST(RunStatisticsTest, EnergyAndWearFromTheHistory) {
  // 120 + 60 minutes from 40 + 20 Wh; the run that gained energy (charging) does not count.
  const RunStatistics f = ComputeRunStatistics(
      {WithEnergy(120, 50, 10), WithEnergy(60, 30, 10), WithEnergy(30, 10, 20), Entry(99)},
      {{"2025-12-01", "", 45, 50, {}},
       {"2026-06-01", "", 44, 50, {}},
       {"2026-12-10", "", 40, 50, {}},
       {"2026-12-20", "", 1, 50, {}}},
      kToday);
  ASSERT_TRUE(f.MinutesPerWh);
  // 180 minutes over 60 Wh used. The 30-minute run gained 10 Wh, and Entry(99) has no history, so
  // neither counts.
  EXPECT_DOUBLE_EQ(*f.MinutesPerWh, 3.0);
  // Today's is the latest sample up to today; a year ago the latest up to 16 December 2025.
  ASSERT_TRUE(f.WearNowPercent && f.WearYearAgoPercent);
  // Now: the 2026-12-10 sample gives 40 / 50 = 80 %; the 2026-12-20 sample lies after today. A
  // year ago: 2025-12-01 gives 45 / 50 = 90 %.
  EXPECT_DOUBLE_EQ(*f.WearNowPercent, 80);
  EXPECT_DOUBLE_EQ(*f.WearYearAgoPercent, 90);
}

TEST(RunStatisticsTest, AYearAgoIsTheSampleNearestToItWithinAMonth) {
  // A year before 16 December 2026 is 16 December 2025.
  struct Case {
    const char* what;
    std::vector<WearSample> wear;
    std::optional<double> expected;
  };
  // Second case: 2025-12-06 is ten days before and 2025-12-21 five days after, so 46 / 50 = 92 %.
  // A missing design energy leaves no percentage.
  const Case cases[] = {
      {"a history of 362 days",
       {{"2025-12-19", "", 46, 50, {}}, {"2026-12-16", "", 40, 50, {}}},
       92},
      {"the nearer of two, after the day",
       {{"2025-12-06", "", 47, 50, {}}, {"2025-12-21", "", 46, 50, {}}},
       92},
      {"a sample more than a month away", {{"2026-01-20", "", 46, 50, {}}}, std::nullopt},
      {"a sample without its design energy", {{"2025-12-16", "", 46, {}, {}}}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RunStatistics f = ComputeRunStatistics({}, c.wear, kToday);
    ASSERT_EQ(f.WearYearAgoPercent.has_value(), c.expected.has_value());
    if (c.expected) {
      EXPECT_DOUBLE_EQ(*f.WearYearAgoPercent, *c.expected);
    }
  }
}

TEST(RunStatisticsTest, RunsOverEnoughOfTheChargeAreExtrapolatedToAFullOne) {
  auto charge = [](int minutes, double from, double to) {
    LoggedRun run = Entry(minutes);
    run.Run = HistoryRun{};
    run.Run->PercentStart = from;
    run.Run->PercentEnd = to;
    return run;
  };
  // 60 minutes over 60 % and 45 over 60 %: 100 and 75 on a full charge. 30 minutes over 10 %
  // say too little, and a run without figures nothing.
  const RunStatistics f = ComputeRunStatistics(
      {charge(60, 100, 40), charge(30, 90, 80), charge(45, 80, 20), Entry(50)}, {}, kToday);
  ASSERT_TRUE(f.FullChargeMinutes);
  // The two usable runs give 100 and 75; their mean is 87.5, written with a decimal comma.
  EXPECT_DOUBLE_EQ(*f.FullChargeMinutes, 87.5);
  EXPECT_EQ(TStatisticsDialog::FullChargeText(f), "87,5 Minuten");
  EXPECT_EQ(TStatisticsDialog::FullChargeText(
                ComputeRunStatistics({charge(30, 90, 80), Entry(50)}, {}, kToday)),
            "–");
}

TEST(RunStatisticsTest, TheDialogShowsFiguresInGermanNumberForm) {
  const RunStatistics f =
      ComputeRunStatistics({WithEnergy(30, 50, 14), Entry(10, 2025, 12, 16), Entry(40), Entry(22)},
                           {{"2026-12-10", "", 43.65, 50, {}}}, kToday);
  const std::vector<std::string> texts = TStatisticsDialog::FigureTexts(f);
  // Sorted 10, 22, 30, 40: average 102 / 4 = 25.5 cut to 25; median (22 + 30) / 2 = 26; lower
  // quartile 10 + 0.75 × 12 = 19. The squares 483 / 3 = 161 give 12.7. The 2025 entry lies 350
  // days before the others, and its slope gives 21.6 a year. 30 / 36 Wh gives 0.8; 43.65 / 50
  // gives 87.3 %. There is no year-old sample, hence the last dash.
  const std::vector<std::string> expected = {
      "4",
      "25 Minuten",
      "26 Minuten",
      "12,7 Minuten",
      "19 bis 32,5 Minuten",
      "10 Minuten",
      "40 Minuten",
      "21,6 Minuten pro Jahr",
      "0,8 Minuten",
      "87,3 %",
      "–",
  };
  EXPECT_EQ(texts, expected);
  // Empty statistics: a count of 0 and a dash for every other figure.
  EXPECT_EQ(TStatisticsDialog::FigureTexts({}),
            (std::vector<std::string>{"0", "–", "–", "–", "–", "–", "–", "–", "–", "–", "–"}));
  RunStatistics withError = f;
  withError.EstimateErrorMinutes = 7.26;
  // The error is rounded to one decimal: 7.26 becomes "7,3".
  EXPECT_EQ(TStatisticsDialog::EstimateErrorText(withError), "7,3 Minuten");
  EXPECT_EQ(TStatisticsDialog::EstimateErrorText(f), "–");
}

TEST(MatchRunsToLogTest, EachEntryFindsItsOwnRunFromTheNewestBack) {
  auto run = [](std::int64_t id, int minutes, const char* last, bool ended = true) {
    HistoryRun r;
    r.Id = id;
    r.Minutes = minutes;
    r.LastRecordAt = last;
    if (ended) r.EndedAt = last;
    return r;
  };
  // Two equal runs on one day; a run still going on; an entry older than the history.
  const std::vector<HistoryRun> runs = {
      run(1, 30, "2026-12-14T09:00:00"), run(2, 30, "2026-12-14T15:00:00"),
      run(3, 45, "2026-12-15T10:00:00"), run(4, 5, "2026-12-16T11:00:00", false)};
  const std::vector<LogEntryKey> entries = {{60, 2025, 1, 1},
                                            {30, 2026, 12, 14},
                                            {30, 2026, 12, 14},
                                            {45, 2026, 12, 15},
                                            {5, 2026, 12, 16}};
  // The mode argument is copied into every result. The two equal 30-minute entries take runs 1 and
  // 2 in list order. Run 4 has no EndedAt and stays unmatched. The 2025 entry finds no run.
  const std::vector<LoggedRun> logged = MatchRunsToLog(1, entries, runs);
  ASSERT_EQ(logged.size(), 5u);
  std::vector<std::int64_t> ids;
  for (const LoggedRun& l : logged) {
    EXPECT_EQ(l.Mode, 1);
    ids.push_back(l.Run ? l.Run->Id : 0);
  }
  EXPECT_EQ(ids, (std::vector<std::int64_t>{0, 1, 2, 3, 0}));
}

}  // namespace

namespace {

TEST(RunStatisticsTest, TheLatestMeasuredCapacityAgainstWhatTheBatteryReported) {
  LoggedRun measured = WithEnergy(200, 45, 0);
  measured.Run->MeasuredCapacityWh = 41.2;
  measured.Run->EnergyFullWh = 45.6;
  LoggedRun older = measured;
  older.Run->MeasuredCapacityWh = 44;
  // The measured run listed after the older one supplies 41.2 Wh. Against the reported 45.6 Wh
  // that is about 90 %. With no measured capacity the line is empty.
  const RunStatistics f = ComputeRunStatistics({older, measured, Entry(30)}, {}, kToday);
  EXPECT_EQ(TStatisticsDialog::CapacityLine(f),
            "gemessen 41,2 Wh · der Akku meldet 45,6 Wh (90 %)");
  EXPECT_EQ(TStatisticsDialog::CapacityLine(ComputeRunStatistics({Entry(30)}, {}, kToday)), "");
}

}  // namespace
