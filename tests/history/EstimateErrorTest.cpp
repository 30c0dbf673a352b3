#include "history/EstimateError.h"

#include <gtest/gtest.h>

#include "estimate/DischargeProfile.h"
#include "history/EarlierDischarges.h"
#include "history/HistoryStore.h"
#include "support/BatteryReading.h"
#include "support/TempFolder.h"

namespace {

constexpr std::int64_t kNoon = 1797422400;

BatteryState Percent(double percent) {
  return BatteryReading().Status(BatteryStatus::Unknown).Percent(percent);
}

// A run of the mode in the store: a minute sample per estimate (empty: none kept), ended as told;
// a run cut off ran until the battery was empty.
void AddRun(HistoryStore& store, int mode, const std::vector<std::optional<int>>& estimates,
            RunEnd end) {
  const std::int64_t id = store.BeginRun(mode, kNoon, Percent(90));
  for (std::size_t i = 0; i < estimates.size(); ++i) {
    const int minute = static_cast<int>(i) + 1;
    ASSERT_TRUE(
        store.RecordMinute(id, minute, kNoon + minute * 60, Percent(90.0 - minute), estimates[i]));
  }
  ASSERT_TRUE(store.EndRun(id, end, kNoon + 3600, Percent(80)));
  if (end == RunEnd::CutOff) {
    ASSERT_TRUE(store.MarkRanToEmpty(id));
  }
}

TEST(EstimateErrorTest, TheMeanErrorCountsOnlyRunsToEmptyAndMinutesWithAnEstimate) {
  TempFolder folder;
  HistoryStore store;
  ASSERT_TRUE(store.Open(folder.File("zellwart.db"), true, 0));
  EXPECT_EQ(RecentEstimateError(store, 1), std::nullopt);

  // Empty at minute 4: 3, 2, 1 minutes were left at minutes 1 to 3.
  AddRun(store, 1, {std::nullopt, 5, 1, 4}, RunEnd::CutOff);  // errors 3, 0, 4
  AddRun(store, 1, {60, 60, 60, 60}, RunEnd::Stopped);        // not to empty
  AddRun(store, 0, {60, 60, 60, 60}, RunEnd::CutOff);         // the other mode
  ASSERT_TRUE(RecentEstimateError(store, 1));
  EXPECT_DOUBLE_EQ(*RecentEstimateError(store, 1), 7.0 / 3);
  // Only the latest run to empty when asked for one.
  AddRun(store, 1, {3, 2}, RunEnd::CutOff);  // empty at 2: errors 2, 2
  EXPECT_DOUBLE_EQ(*RecentEstimateError(store, 1, 1), 2);
  EXPECT_DOUBLE_EQ(*RecentEstimateError(store, 1), 11.0 / 5);
}

TEST(EstimateErrorTest, EarlierDischargesLearnTheRatesOfTheHistorysRuns) {
  TempFolder folder;
  HistoryStore store;
  ASSERT_TRUE(store.Open(folder.File("zellwart.db"), true, 0));
  EXPECT_TRUE(EarlierDischarges(store).Empty());
  // Both modes, 1 % a minute: 40 minutes from 40 % to empty.
  for (int mode : {0, 1}) AddRun(store, mode, std::vector<std::optional<int>>(30), RunEnd::CutOff);
  const DischargeProfile profile = EarlierDischarges(store);
  EXPECT_EQ(profile.Runs(), 2);
  EXPECT_NEAR(profile.MinutesBetween(40, 0), 40, 1e-9);
}

TEST(EstimateErrorTest, EarlierDischargesTakeOnlyTheLatestFinishedRuns) {
  TempFolder folder;
  HistoryStore store;
  ASSERT_TRUE(store.Open(folder.File("zellwart.db"), true, 0));
  for (int mode : {0, 1, 0})
    AddRun(store, mode, std::vector<std::optional<int>>(30), RunEnd::CutOff);
  store.BeginRun(1, kNoon, Percent(90));  // still running
  AddRun(store, 1, std::vector<std::optional<int>>(30), RunEnd::Stopped);
  std::vector<HistoryRun> all;
  ASSERT_TRUE(store.ReadRuns(1, all));
  ASSERT_TRUE(store.DiscardRun(all.back().Id));

  std::vector<std::int64_t> ids;
  for (const RunMinuteLevel& minute : store.MinuteLevelsOfLatestEndedRuns(2)) {
    if (ids.empty() || ids.back() != minute.RunId) ids.push_back(minute.RunId);
  }
  EXPECT_EQ(ids, (std::vector<std::int64_t>{2, 3}));
  EXPECT_EQ(EarlierDischarges(store, 2).Runs(), 2);
}

}  // namespace
