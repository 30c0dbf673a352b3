#include "history/HistoryStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <string>
#include <vector>

#include "history/BatteryFilter.h"
#include "history/HistorySchema.h"
#include "history/HistoryText.h"
#include "runs/ForgetDeletedRuns.h"
#include "support/BatteryReading.h"
#include "support/TempFolder.h"

namespace {

// 16 December 2026, 12:00 UTC.
constexpr std::int64_t kNoon = 1797422400;
constexpr std::int64_t kDay = 24 * 3600;

BatteryState Reading(double percent, double energy, double power, double volts) {
  return BatteryReading()
      .Percent(percent)
      .Energy(energy)
      .Power(power)
      .Volts(volts)
      .Full(50)
      .Design(57)
      .Cycles(321);
}

// Runs SQL on the file with a connection of its own, as another program would.
void Sql(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

class HistoryStoreTest : public ::testing::Test {
 protected:
  HistoryStoreTest() {
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_TRUE(store.Open(path, true, 0)) << store.LastError();
  }

  // A finished run of a mode whose last minute record was written at `at`.
  std::int64_t FinishedRun(int mode, int minutes, std::int64_t at) {
    const std::int64_t id = store.BeginRun(mode, at - minutes * 60, {});
    EXPECT_TRUE(store.RecordMinute(id, minutes, at, {}));
    EXPECT_TRUE(store.EndRun(id, RunEnd::Stopped, at + 10, {}));
    return id;
  }

  TempFolder folder;
  std::string path = folder.File("zellwart.db");
  HistoryStore store;
};

TEST_F(HistoryStoreTest, ARunKeepsItsFiguresFromItsStartThroughEveryMinuteToItsEnd) {
  const std::int64_t id = store.BeginRun(1, kNoon, Reading(90, 45, 0, 12.6));
  ASSERT_NE(id, 0);
  ASSERT_TRUE(store.RecordMinute(id, 1, kNoon + 60, Reading(89, 44.8, 12, 12.5)));
  // A reading without power or voltage leaves them empty, never 0.
  BatteryState partial;
  partial.Present = true;
  partial.Percent = 88;
  partial.EnergyWh = 44.6;
  ASSERT_TRUE(store.RecordMinute(id, 2, kNoon + 120, partial));
  ASSERT_TRUE(store.EndRun(id, RunEnd::MainsBack, kNoon + 150, Reading(87.5, 44.5, 0, 12.4)));

  const std::vector<HistoryRun> runs = store.RunsOfMode(1);
  ASSERT_EQ(runs.size(), 1u);
  // The average power is that of the one minute that reported power.
  EXPECT_EQ(HistoryText(runs[0]),
            "12:00:00-12:02:30 mains_back 2 min | 90% 45Wh -> 87.5% 44.5Wh | 50/57Wh 321 cycles | "
            "12W");
  EXPECT_EQ(runs[0].LastRecordAt, "2026-12-16T12:02:00");
  EXPECT_TRUE(store.RunsOfMode(0).empty());

  const std::vector<MinuteSample> samples = store.MinuteSamples(id);
  ASSERT_EQ(samples.size(), 2u);
  EXPECT_EQ(samples[0].Minute, 1);
  EXPECT_EQ(samples[0].RecordedAt, "2026-12-16T12:01:00");
  EXPECT_EQ(samples[0].Percent, 89);
  EXPECT_EQ(samples[0].EnergyWh, 44.8);
  EXPECT_EQ(samples[0].PowerW, 12);
  EXPECT_EQ(samples[0].VoltageV, 12.5);
  EXPECT_EQ(samples[1].Percent, 88);
  EXPECT_EQ(samples[1].PowerW, std::nullopt);
  EXPECT_EQ(samples[1].VoltageV, std::nullopt);
}

TEST_F(HistoryStoreTest, WithoutABatteryARunHasOnlyItsTimesAndMinutes) {
  const std::int64_t id = store.BeginRun(0, kNoon, {});
  ASSERT_TRUE(store.RecordMinute(id, 1, kNoon + 60, {}));
  ASSERT_TRUE(store.EndRun(id, RunEnd::Stopped, kNoon + 70, {}));
  EXPECT_EQ(HistoryText(store.RunsOfMode(0).at(0)),
            "12:00:00-12:01:10 stopped 1 min | - - -> - - | -/- - cycles | -");
}

TEST_F(HistoryStoreTest, RunsLeftUnfinishedEndAsCutOffAtTheirLastMinuteRecord) {
  const std::int64_t stopped = FinishedRun(1, 5, kNoon - 3600);
  const std::int64_t cut = store.BeginRun(1, kNoon, Reading(90, 45, 0, 12));
  store.RecordMinute(cut, 1, kNoon + 60, Reading(89, 44, 10, 12));
  store.RecordMinute(cut, 2, kNoon + 120, Reading(88, 43, 14, 12));
  const std::int64_t early = store.BeginRun(0, kNoon + 200, {});

  // The next start, with a connection of its own.
  store.Close();
  HistoryStore next;
  ASSERT_TRUE(next.Open(path, false, 0));
  std::vector<int> modes;
  ASSERT_TRUE(next.MarkUnfinishedRunsCutOff(modes));
  const std::vector<HistoryRun> runs = next.RunsOfMode(1);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].Id, stopped);
  EXPECT_EQ(runs[0].End, RunEnd::Stopped);
  EXPECT_EQ(runs[1].Id, cut);
  EXPECT_EQ(HistoryText(runs[1]),
            "12:00:00-12:02:00 cut_off 2 min | 90% 45Wh -> 88% 43Wh | 50/57Wh 321 cycles | 12W");
  // A run cut within its first minute ends where it started.
  const HistoryRun early_ = next.RunsOfMode(0).at(0);
  EXPECT_EQ(early_.Id, early);
  EXPECT_EQ(HistoryText(early_), "12:03:20-12:03:20 cut_off 0 min | - - -> - - | -/- - cycles | -");
}

TEST_F(HistoryStoreTest, ARunCutOffWithinThreeMinutesOfEmptyRanToEmpty) {
  const std::int64_t empty = store.BeginRun(1, kNoon, Reading(20, 10, 0, 12));
  store.RecordMinute(empty, 1, kNoon + 60, Reading(1, 0.4, 10, 12));  // 2.4 minutes left
  const std::int64_t left = store.BeginRun(1, kNoon + 120, Reading(20, 10, 0, 12));
  store.RecordMinute(left, 1, kNoon + 180, Reading(2, 0.7, 10, 12));  // 4.2 minutes left
  std::vector<int> cutOffModes;
  ASSERT_TRUE(store.MarkUnfinishedRunsCutOff(cutOffModes));
  const std::vector<HistoryRun> runs = store.RunsOfMode(1);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_TRUE(runs[0].RanToEmpty);
  EXPECT_FALSE(runs[1].RanToEmpty);
}

TEST_F(HistoryStoreTest, WearIsSampledOncePerLocalDay) {
  BatteryState morning = Reading(80, 40, 10, 12);
  BatteryState evening = morning;
  evening.EnergyFullWh = 49;
  ASSERT_TRUE(store.RecordWear(kNoon - 6 * 3600, morning));
  ASSERT_TRUE(store.RecordWear(kNoon + 6 * 3600, evening));
  ASSERT_TRUE(store.RecordWear(kNoon + kDay, evening));
  const std::vector<WearSample> samples = store.WearSamples();
  ASSERT_EQ(samples.size(), 2u);
  EXPECT_EQ(samples[0].Day, "2026-12-16");
  EXPECT_EQ(samples[0].RecordedAt, "2026-12-16T06:00:00");
  EXPECT_EQ(samples[0].EnergyFullWh, 50);
  EXPECT_EQ(samples[0].EnergyDesignWh, 57);
  EXPECT_EQ(samples[0].CycleCount, 321);
  EXPECT_EQ(samples[1].Day, "2026-12-17");
  EXPECT_EQ(samples[1].EnergyFullWh, 49);
}

TEST_F(HistoryStoreTest, ANewDatabaseIsAtTheLatestVersionWrittenAheadAndSyncedFully) {
  SqliteConnection& db = store.Connection();
  EXPECT_EQ(db.QueryInt("PRAGMA user_version", -1), HistorySchema::LatestVersion());
  EXPECT_EQ(db.QueryInt("SELECT journal_mode = 'wal' FROM pragma_journal_mode", -1), 1);
  EXPECT_EQ(db.QueryInt("PRAGMA synchronous", -1), 2);  // FULL
  // Opening again migrates nothing and keeps what is there.
  const std::int64_t id = FinishedRun(1, 3, kNoon);
  store.Close();
  ASSERT_TRUE(store.Open(path, false, 0));
  EXPECT_EQ(store.RunsOfMode(1).at(0).Id, id);
}

TEST_F(HistoryStoreTest, AFirstVersionDatabaseKeepsItsMinutesAndGainsTheRemainingTime) {
  store.Close();
  const std::string file = folder.File("first.db");
  Sql(file,
      "CREATE TABLE runs (id INTEGER PRIMARY KEY, mode INTEGER NOT NULL, started_at TEXT NOT "
      "NULL, ended_at TEXT, end_reason TEXT, minutes INTEGER NOT NULL DEFAULT 0, last_record_at "
      "TEXT, percent_start REAL, energy_start_wh REAL, percent_end REAL, energy_end_wh REAL, "
      "energy_full_wh REAL, energy_design_wh REAL, cycle_count INTEGER, average_power_w REAL);"
      "CREATE TABLE run_minutes (run_id INTEGER NOT NULL, minute INTEGER NOT NULL, recorded_at "
      "TEXT NOT NULL, percent REAL, energy_wh REAL, power_w REAL, voltage_v REAL, PRIMARY KEY "
      "(run_id, minute)) WITHOUT ROWID;"
      "CREATE TABLE wear_samples (day TEXT PRIMARY KEY, recorded_at TEXT NOT NULL, "
      "energy_full_wh REAL, energy_design_wh REAL, cycle_count INTEGER);"
      "INSERT INTO runs (id, mode, started_at, minutes) VALUES (1, 1, '2026-12-16T12:00:00', 1);"
      "INSERT INTO run_minutes VALUES (1, 1, '2026-12-16T12:01:00', 89, 44, 10, 12);"
      "PRAGMA user_version = 1;");
  HistoryStore first;
  ASSERT_TRUE(first.Open(file, false, 0));
  EXPECT_EQ(first.Connection().QueryInt("PRAGMA user_version", -1), HistorySchema::LatestVersion());
  const std::vector<MinuteSample> kept = first.MinuteSamples(1);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].Percent, 89);
  EXPECT_EQ(kept[0].EstimateMinutes, std::nullopt);
  ASSERT_TRUE(first.RecordMinute(1, 2, kNoon + 120, Reading(88, 43, 10, 12), 95));
  EXPECT_EQ(first.MinuteSamples(1).at(1).EstimateMinutes, 95);
}

TEST_F(HistoryStoreTest, ADatabaseThatCannotBeMigratedIsLeftAsItWas) {
  store.Close();
  struct Case {
    const char* name;
    const char* setup;
    long long version;  // what the file keeps
  };
  for (const Case& c : {
           // A newer program's database: this one does not know its tables.
           Case{"newer", "PRAGMA user_version = 99", 99},
           // A version-0 file whose tables clash with the first migration: it is undone whole.
           Case{"clash", "CREATE TABLE wear_samples (x)", 0},
       }) {
    SCOPED_TRACE(c.name);
    const std::string file = folder.File(std::string(c.name) + ".db");
    Sql(file, c.setup);
    HistoryStore other;
    EXPECT_FALSE(other.Open(file, false, 0));
    EXPECT_FALSE(other.IsOpen());
    SqliteConnection check;
    ASSERT_TRUE(check.Open(file, false, 0));
    EXPECT_EQ(check.QueryInt("PRAGMA user_version", -1), c.version);
    EXPECT_EQ(check.QueryInt("SELECT count(*) FROM sqlite_schema WHERE name = 'runs'", -1), 0);
  }
}

TEST_F(HistoryStoreTest, AMissingDatabaseIsMadeOnlyWhenAsked) {
  HistoryStore other;
  EXPECT_FALSE(other.Open(folder.File("none.db"), false, 0));
  EXPECT_FALSE(folder.Exists("none.db"));
}

TEST_F(HistoryStoreTest, ALockedDatabaseFailsTheMinuteAndTakesTheNextWhenItIsFree) {
  const std::int64_t id = store.BeginRun(1, kNoon, {});
  ASSERT_TRUE(store.RecordMinute(id, 1, kNoon + 60, Reading(89, 44, 10, 12)));
  // Another program holds the write lock.
  SqliteConnection other;
  ASSERT_TRUE(other.Open(path, false, 0));
  ASSERT_TRUE(other.Exec("BEGIN IMMEDIATE; DELETE FROM wear_samples;"));
  EXPECT_FALSE(store.RecordMinute(id, 2, kNoon + 120, Reading(88, 43, 10, 12)));
  EXPECT_EQ(store.LastCode() & 0xFF, SQLITE_BUSY);
  EXPECT_FALSE(store.RecordWear(kNoon, Reading(88, 43, 10, 12)));
  ASSERT_TRUE(other.Exec("COMMIT"));
  EXPECT_TRUE(store.RecordMinute(id, 3, kNoon + 180, Reading(87, 42, 10, 12)));
  const HistoryRun run = store.RunsOfMode(1).at(0);
  EXPECT_EQ(run.Minutes, 3);
  EXPECT_EQ(run.PercentEnd, 87);
  std::vector<int> minutes;
  for (const MinuteSample& sample : store.MinuteSamples(id)) minutes.push_back(sample.Minute);
  EXPECT_EQ(minutes, (std::vector<int>{1, 3}));
}

TEST_F(HistoryStoreTest, ADamagedDatabaseFailsEveryCallWithoutHarm) {
  const std::int64_t id = FinishedRun(1, 3, kNoon);
  store.Close();
  // Every page after the first (the file's header and its table of tables) overwritten.
  std::string bytes = folder.Read("zellwart.db");
  ASSERT_GT(bytes.size(), 4096u);
  for (size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xA5);
  folder.Write("zellwart.db", bytes);

  HistoryStore damaged;
  if (damaged.Open(path, false, 0)) {
    EXPECT_TRUE(damaged.RunsOfMode(1).empty());
    EXPECT_TRUE(damaged.MinuteSamples(id).empty());
    EXPECT_FALSE(damaged.RecordMinute(id, 4, kNoon + 240, {}));
    EXPECT_EQ(damaged.LastCode() & 0xFF, SQLITE_CORRUPT);
    EXPECT_EQ(damaged.BeginRun(1, kNoon, {}), 0);
  }
}

// Deleting log entries deletes the runs they pair with, walking the log and the history from the
// newest. Days: 1 to 3 December 2026; each run's last minute record is at noon of its day.
struct DeleteCase {
  const char* name;
  std::vector<std::pair<int, int>> runs;     // minutes and day of the history's runs, oldest first
  std::vector<std::pair<int, int>> entries;  // minutes and day of the log's entries, oldest first
  std::vector<int> deleted;                  // indexes into entries
  std::vector<int> runsLeft;                 // indexes into runs
};

void PrintTo(const DeleteCase& c, std::ostream* out) {
  *out << c.name;
}

class HistoryDeleteTest : public HistoryStoreTest,
                          public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(HistoryDeleteTest, DeletesTheRunsOfTheDeletedEntries) {
  const DeleteCase& c = GetParam();
  constexpr std::int64_t kFirstDecemberNoon = 1796126400;
  std::vector<std::int64_t> ids;
  for (auto [minutes, day] : c.runs)
    ids.push_back(FinishedRun(1, minutes, kFirstDecemberNoon + (day - 1) * kDay));
  const std::int64_t otherMode = FinishedRun(0, c.runs.at(0).first, kFirstDecemberNoon);

  std::vector<LogEntryKey> entries;
  std::vector<bool> deleted;
  for (size_t i = 0; i < c.entries.size(); ++i) {
    entries.push_back({c.entries[i].first, 2026, 12, c.entries[i].second});
    deleted.push_back(std::find(c.deleted.begin(), c.deleted.end(), static_cast<int>(i)) !=
                      c.deleted.end());
  }
  ASSERT_TRUE(store.DeleteRuns(RunsOfDeletedEntries(1, entries, deleted, store.RunsOfMode(1))));

  std::vector<std::int64_t> expected;
  for (int i : c.runsLeft) expected.push_back(ids[static_cast<size_t>(i)]);
  std::vector<std::int64_t> left;
  for (const HistoryRun& run : store.RunsOfMode(1)) left.push_back(run.Id);
  EXPECT_EQ(left, expected);
  EXPECT_EQ(store.RunsOfMode(0).at(0).Id, otherMode);
  for (std::int64_t id : ids) {
    if (std::find(left.begin(), left.end(), id) == left.end()) {
      EXPECT_TRUE(store.MinuteSamples(id).empty());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    All, HistoryDeleteTest,
    ::testing::Values(
        DeleteCase{
            "TheNewest", {{30, 1}, {40, 2}, {50, 3}}, {{30, 1}, {40, 2}, {50, 3}}, {2}, {0, 1}},
        DeleteCase{
            "TwoOfThree", {{30, 1}, {40, 2}, {50, 3}}, {{30, 1}, {40, 2}, {50, 3}}, {0, 2}, {1}},
        // Entries from before the history have no runs; deleting them deletes nothing.
        DeleteCase{"OlderThanTheHistory",
                   {{30, 2}, {40, 3}},
                   {{10, 1}, {20, 1}, {30, 2}, {40, 3}},
                   {0, 1, 2},
                   {1}},
        // A run the log lacks (its log could not be written) is passed over.
        DeleteCase{"ARunTheLogLacks", {{30, 1}, {45, 2}, {40, 2}}, {{30, 1}, {40, 2}}, {0}, {1, 2}},
        // An entry that differs from every run has none, even beside runs of its day.
        DeleteCase{"AnEntryWithoutARun", {{30, 2}, {40, 2}}, {{35, 2}, {40, 2}}, {0}, {0, 1}},
        // Twin entries pair with twin runs in order.
        DeleteCase{"TheOlderOfTwins",
                   {{30, 1}, {30, 1}, {40, 2}},
                   {{30, 1}, {30, 1}, {40, 2}},
                   {0},
                   {1, 2}},
        DeleteCase{"NothingDeleted", {{30, 1}}, {{30, 1}}, {}, {0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A battery swapped halfway: a new serial is a new battery, each run and wear sample knows its
// battery, and the views take the current battery's by default, the runs of an older program
// (no battery) with the first battery.
TEST_F(HistoryStoreTest, ANewSerialStartsANewBattery) {
  const BatteryDescription first{"SMP", "5B10W139", "1234", "Li-ion", 11.52};
  const BatteryDescription second{"SMP", "5B10W139", "9876", "Li-ion", 11.52};
  const std::int64_t old = FinishedRun(1, 30, kNoon - 3 * kDay);
  Sql(path,
      "INSERT INTO wear_samples (day, recorded_at, energy_full_wh, energy_design_wh) "
      "VALUES ('2026-12-12', '2026-12-12T12:00:00', 49, 57)");
  const std::int64_t a =
      store.BeginRun(1, kNoon - kDay, BatteryReading().Identity(first).Design(57));
  ASSERT_TRUE(store.RecordWear(kNoon - kDay, BatteryReading().Identity(first).Full(48).Design(57)));
  ASSERT_TRUE(store.RecordWear(kNoon, BatteryReading().Identity(first).Full(47).Design(57)));
  // Put in at noon: the day's sample becomes the new battery's.
  const std::int64_t b = store.BeginRun(1, kNoon + 60, BatteryReading().Identity(second));
  ASSERT_TRUE(store.RecordWear(kNoon + 60, BatteryReading().Identity(second).Full(56).Design(57)));
  ASSERT_TRUE(a && b);

  const std::vector<BatteryRecord> batteries = store.Batteries();
  ASSERT_EQ(batteries.size(), 2u);
  EXPECT_EQ(batteries[0].Serial, "1234");
  EXPECT_EQ(batteries[0].Technology, "Li-ion");
  EXPECT_EQ(batteries[0].VoltageMinDesignV, 11.52);
  EXPECT_EQ(batteries[0].EnergyDesignWh, 57);
  EXPECT_EQ(batteries[1].Serial, "9876");
  EXPECT_EQ(store.CurrentBatteryId(), batteries[1].Id);

  const std::vector<HistoryRun> runs = store.RunsOfMode(1);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].Id, old);
  EXPECT_FALSE(runs[0].BatteryId);
  EXPECT_EQ(runs[1].BatteryId, batteries[0].Id);
  EXPECT_EQ(runs[1].BatterySerial, "1234");
  EXPECT_EQ(runs[2].BatteryModel, "5B10W139");
  EXPECT_EQ(runs[2].BatterySerial, "9876");

  const std::vector<WearSample> wear = store.WearSamples();
  ASSERT_EQ(wear.size(), 3u);
  EXPECT_EQ(wear[2].BatteryId, batteries[1].Id);
  EXPECT_EQ(wear[2].EnergyFullWh, 56);

  std::vector<LoggedRun> logged;
  for (const HistoryRun& run : runs) logged.push_back({1, {}, run});
  const BatteryFilter current = BatteryFilter::Current(store);
  ASSERT_EQ(RunsOfBattery(logged, current).size(), 1u);
  EXPECT_EQ(RunsOfBattery(logged, current)[0].Run->Id, b);
  EXPECT_EQ(WearOfBattery(wear, current).size(), 1u);
  const BatteryFilter earlier{batteries[0].Id, batteries[0].Id};
  EXPECT_EQ(RunsOfBattery(logged, earlier).size(), 2u);  // the older program's run with it
  EXPECT_EQ(WearOfBattery(wear, earlier).size(), 2u);
  // Without any battery known, every run counts.
  EXPECT_EQ(RunsOfBattery(logged, BatteryFilter{}).size(), 3u);
}

}  // namespace

namespace {

// A run from 95 % or more to empty measures the battery's capacity: the energy drawn by its
// power (else the fall of its energy), taken to the whole charge it went through. Runs that
// began lower or did not reach empty measure nothing; a run cut off by the power is measured at
// the next start.
TEST_F(HistoryStoreTest, ARunFromFullToEmptyMeasuresTheCapacity) {
  struct Case {
    const char* name;
    double percentStart;
    std::optional<double> usedWh;  // integrated from the power
    bool empty;
    RunEnd how;
    std::optional<double> measured;
  };
  const Case cases[] = {
      {"ByPower", 100, 41.2, true, RunEnd::Stopped, 41.2},
      {"FromNinetyFive", 95, 38.95, true, RunEnd::Stopped, 41.0},
      {"ByTheEnergysFall", 100, std::nullopt, true, RunEnd::Stopped, 45.0},
      {"CutOffNearEmpty", 100, 41.2, false, RunEnd::CutOff, 41.2},
      {"StartedTooLow", 90, 40.0, true, RunEnd::Stopped, std::nullopt},
      {"NotEmpty", 100, 40.0, false, RunEnd::Stopped, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::int64_t id =
        store.BeginRun(1, kNoon, BatteryReading().Percent(c.percentStart).Energy(45).Full(45.6));
    RunLoad load;
    load.EnergyUsedWh = c.usedWh;
    ASSERT_TRUE(store.RecordLoad(id, load));
    if (c.empty) {
      ASSERT_TRUE(store.MarkRanToEmpty(id));
    }
    ASSERT_TRUE(store.EndRun(id, c.how, kNoon + 3600, BatteryReading().Percent(0).Energy(0)));
    const HistoryRun run = store.RunsOfMode(1).back();
    ASSERT_EQ(run.Id, id);
    ASSERT_EQ(run.MeasuredCapacityWh.has_value(), c.measured.has_value()) << c.name;
    if (c.measured) {
      EXPECT_NEAR(*run.MeasuredCapacityWh, *c.measured, 1e-9) << c.name;
    }
  }
  // Cut off by the power: the next start ends it and measures it.
  const std::int64_t cut = store.BeginRun(1, kNoon, BatteryReading().Percent(98).Energy(45));
  ASSERT_TRUE(
      store.RecordMinute(cut, 60, kNoon + 3600, BatteryReading().Percent(2).Energy(0.1).Power(6)));
  RunLoad load;
  load.EnergyUsedWh = 43.2;
  ASSERT_TRUE(store.RecordLoad(cut, load));
  std::vector<int> modes;
  ASSERT_TRUE(store.MarkUnfinishedRunsCutOff(modes));
  const HistoryRun run = store.RunsOfMode(1).back();
  EXPECT_TRUE(run.RanToEmpty);
  ASSERT_TRUE(run.MeasuredCapacityWh);
  EXPECT_NEAR(*run.MeasuredCapacityWh, 45.0, 1e-9);  // 43.2 Wh over 96 % of the charge
}

}  // namespace

namespace {

// A battery that tells nothing of itself yet (UPower's first answers) makes no battery of its
// own: its run counts with the first battery known.
TEST_F(HistoryStoreTest, ABatteryThatTellsNothingOfItselfIsNoBatteryOfItsOwn) {
  const std::int64_t id = store.BeginRun(1, kNoon, BatteryReading().Percent(80));
  ASSERT_TRUE(id);
  ASSERT_TRUE(store.RecordWear(kNoon, BatteryReading().Full(48).Design(57)));
  EXPECT_TRUE(store.Batteries().empty());
  EXPECT_FALSE(store.CurrentBatteryId());
  EXPECT_FALSE(store.RunsOfMode(1).back().BatteryId);
}

}  // namespace
