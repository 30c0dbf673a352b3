#include "history/BatteryDay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history/HistoryStore.h"
#include "support/BatteryReading.h"
#include "support/TempFolder.h"

namespace {

constexpr std::int64_t kNoon = 1797422400;

BatteryState At(double percent, double watts, bool onMains = false) {
  return BatteryReading().OnMains(onMains).Percent(percent).Power(watts);
}

class BatteryDayTest : public ::testing::Test {
 protected:
  BatteryDayTest() { EXPECT_TRUE(store.Open(folder.File("zellwart.db"), true, 0)); }

  std::vector<DayReading> All() {
    return BatteryDay::Between(store.Connection(), 0, kNoon / 60 + 1000 * 24 * 60);
  }

  TempFolder folder;
  HistoryStore store;
  BatteryDay day;
};

TEST_F(BatteryDayTest, KeepsChangesOnlyAtMostOneAMinute) {
  struct Step {
    std::int64_t second;  // after noon
    BatteryState battery;
    bool kept;
  };
  const Step steps[] = {
      {0, At(80, 10), true},
      {20, At(80, 10.2), false},  // nothing new: the gauge's noise
      {40, At(79.9, 10.1), false},
      {50, At(79, 10), true},   // the same minute: takes the first one's place
      {70, At(79, 10), false},  // nothing changed for a minute
      {130, At(78, 10), true},
      {190, At(78, 10, true), true},  // the mains came
      {250, BatteryState{}, false},   // no battery: nothing to keep
  };
  for (const Step& step : steps) {
    EXPECT_EQ(day.Keep(step.battery, kNoon + step.second), step.kept) << step.second;
  }
  ASSERT_TRUE(day.Flush(store.Connection()));
  const std::vector<DayReading> rows = All();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].Minute, kNoon / 60);
  EXPECT_EQ(rows[0].Percent, 79);
  EXPECT_EQ(rows[1].Minute, kNoon / 60 + 2);
  EXPECT_EQ(rows[2].Minute, kNoon / 60 + 3);
  EXPECT_TRUE(rows[2].OnMains);
  EXPECT_EQ(rows[2].Status, BatteryStatus::Charging);
}

TEST_F(BatteryDayTest, WritesTenRowsAtOnceAndMarksSleeps) {
  for (int minute = 0; minute < 9; ++minute) day.Keep(At(90 - minute, 8), kNoon + minute * 60);
  EXPECT_FALSE(day.Full());
  day.Note(DayEvent::Sleep, At(81, 8), kNoon + 9 * 60 + 30);
  EXPECT_TRUE(day.Full());
  // A reading in the sleep's minute does not take its place.
  day.Keep(At(80, 8), kNoon + 9 * 60 + 40);
  day.Note(DayEvent::Wake, At(70, 8), kNoon + 3600);
  ASSERT_TRUE(day.Flush(store.Connection()));
  EXPECT_FALSE(day.HasWaiting());
  const std::vector<DayReading> rows = All();
  ASSERT_EQ(rows.size(), 11u);
  EXPECT_EQ(rows[9].Event, DayEvent::Sleep);
  EXPECT_EQ(rows[10].Event, DayEvent::Wake);
  EXPECT_EQ(rows[10].Minute, kNoon / 60 + 60);
  // A range reads only its own minutes.
  EXPECT_EQ(BatteryDay::Between(store.Connection(), kNoon / 60 + 2, kNoon / 60 + 4).size(), 2u);
}

TEST_F(BatteryDayTest, RowsOlderThanAYearAreThinnedToOnePerTenMinutes) {
  const std::int64_t yearAgo = kNoon - BatteryDay::kKeptWholeMinutes * 60;
  // An hour a year and a day ago, an hour now: a reading every minute.
  for (const std::int64_t start : {yearAgo - 24 * 3600, kNoon - 3600}) {
    for (int minute = 0; minute < 60; ++minute) {
      day.Keep(At(minute % 2 ? 50 : 60, 5), start + minute * 60);
      if (day.Full()) {
        ASSERT_TRUE(day.Flush(store.Connection()));
      }
    }
  }
  day.Note(DayEvent::Sleep, At(50, 5), yearAgo - 24 * 3600 + 61 * 60 + 5);
  ASSERT_TRUE(day.Flush(store.Connection()));
  ASSERT_EQ(All().size(), 121u);
  ASSERT_TRUE(BatteryDay::Thin(store.Connection(), kNoon));
  const std::vector<DayReading> rows = All();
  // Six of the old hour (one per ten minutes), its sleep, and the whole recent hour.
  EXPECT_EQ(rows.size(), 6u + 1 + 60);
  ASSERT_TRUE(BatteryDay::Thin(store.Connection(), kNoon));
  EXPECT_EQ(All().size(), rows.size());
}

}  // namespace
