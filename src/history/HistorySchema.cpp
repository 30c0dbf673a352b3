#include "history/HistorySchema.h"

#include <iterator>
#include <string>

#include "history/SqliteConnection.h"

namespace {

// kMigrations[i] takes a database from version i to version i + 1, for a file an older program
// made. Never change one that has been released. A change of the tables is made in two places:
// a new step appended here AND the same change in kCurrentSchema below, which makes new files.
// HistorySchemaTest compares a new file with files brought up by the steps from every version,
// so the two cannot drift apart.
constexpr const char* kMigrations[] = {
    // 1: runs, their minute samples, and the daily wear samples. Times are local ISO 8601
    // texts; figures the battery did not report are NULL.
    R"(
CREATE TABLE runs (
  id INTEGER PRIMARY KEY,
  mode INTEGER NOT NULL CHECK (mode IN (0, 1)),
  started_at TEXT NOT NULL,
  ended_at TEXT,
  end_reason TEXT CHECK (end_reason IN ('stopped', 'mains_back', 'quit', 'cut_off')),
  minutes INTEGER NOT NULL DEFAULT 0,
  last_record_at TEXT,
  percent_start REAL,
  energy_start_wh REAL,
  percent_end REAL,
  energy_end_wh REAL,
  energy_full_wh REAL,
  energy_design_wh REAL,
  cycle_count INTEGER,
  average_power_w REAL
);
CREATE INDEX runs_of_mode ON runs (mode, id);
CREATE TABLE run_minutes (
  run_id INTEGER NOT NULL REFERENCES runs (id) ON DELETE CASCADE,
  minute INTEGER NOT NULL,
  recorded_at TEXT NOT NULL,
  percent REAL,
  energy_wh REAL,
  power_w REAL,
  voltage_v REAL,
  PRIMARY KEY (run_id, minute)
) WITHOUT ROWID;
CREATE TABLE wear_samples (
  day TEXT PRIMARY KEY,
  recorded_at TEXT NOT NULL,
  energy_full_wh REAL,
  energy_design_wh REAL,
  cycle_count INTEGER
);
)",
    // 2: the runs that a start finds unfinished, found without reading every run.
    R"(
CREATE INDEX runs_unfinished ON runs (ended_at) WHERE ended_at IS NULL;
)",
    // 3: the sleeps of a run (when, and at which of its minutes, so that a curve breaks there),
    // runs left out of the figures (an automatic run that ended too short), and runs whose
    // last record came as the battery ran empty.
    R"(
CREATE TABLE run_sleeps (
  run_id INTEGER NOT NULL REFERENCES runs (id) ON DELETE CASCADE,
  slept_at TEXT NOT NULL,
  woke_at TEXT,
  minute INTEGER NOT NULL,
  PRIMARY KEY (run_id, slept_at)
) WITHOUT ROWID;
ALTER TABLE runs ADD COLUMN discarded INTEGER NOT NULL DEFAULT 0;
ALTER TABLE runs ADD COLUMN ran_to_empty INTEGER NOT NULL DEFAULT 0;
)",
    // 4: the remaining minutes to empty shown in each minute, NULL while unknown.
    R"(
ALTER TABLE run_minutes ADD COLUMN estimate_minutes INTEGER;
)",
    // 5: the load of a run and what the battery's power readings say of it: the kind of load
    // (0 the pictures, 1 a steady load), the target power of a steady load, the energy drawn,
    // the average power and the standard deviation of the per-minute mean power.
    R"(
ALTER TABLE runs ADD COLUMN load_kind INTEGER CHECK (load_kind IN (0, 1));
ALTER TABLE runs ADD COLUMN load_target_w REAL;
ALTER TABLE runs ADD COLUMN energy_used_wh REAL;
ALTER TABLE runs ADD COLUMN measured_power_w REAL;
ALTER TABLE runs ADD COLUMN minute_deviation_w REAL;
)",
    // 6: the battery's whole day, run or not: at most one reading a minute (the minute counted
    // from the epoch), and the machine's sleeps and wakes (event 1 and 2) among them.
    R"(
CREATE TABLE battery_readings (
  minute INTEGER PRIMARY KEY,
  percent REAL,
  energy_wh REAL,
  power_w REAL,
  on_mains INTEGER NOT NULL,
  status INTEGER NOT NULL,
  event INTEGER NOT NULL DEFAULT 0 CHECK (event IN (0, 1, 2))
);
)",
    // 7: the batteries by what they tell of themselves (a new serial is a new battery), which
    // battery each run and each wear sample was taken of, and the capacity a run measured (the
    // energy drawn from full to the cut-off).
    R"(
CREATE TABLE batteries (
  id INTEGER PRIMARY KEY,
  vendor TEXT NOT NULL DEFAULT '',
  model TEXT NOT NULL DEFAULT '',
  serial TEXT NOT NULL DEFAULT '',
  technology TEXT NOT NULL DEFAULT '',
  voltage_min_design_v REAL,
  energy_design_wh REAL,
  first_seen_at TEXT NOT NULL,
  last_seen_at TEXT NOT NULL,
  UNIQUE (vendor, model, serial)
);
ALTER TABLE runs ADD COLUMN battery_id INTEGER REFERENCES batteries (id);
ALTER TABLE runs ADD COLUMN measured_capacity_wh REAL;
ALTER TABLE wear_samples ADD COLUMN battery_id INTEGER REFERENCES batteries (id);
)",
};

constexpr int kLatest = static_cast<int>(std::size(kMigrations));

// Every table, column and index of the latest version at once, for a new file: SQLite reads
// its whole schema again after each ALTER TABLE, which the steps would do once per added
// column. Columns stand in the order the steps add them. A new step's change goes here too.
constexpr const char* kCurrentSchema = R"(
CREATE TABLE runs (
  id INTEGER PRIMARY KEY,
  mode INTEGER NOT NULL CHECK (mode IN (0, 1)),
  started_at TEXT NOT NULL,
  ended_at TEXT,
  end_reason TEXT CHECK (end_reason IN ('stopped', 'mains_back', 'quit', 'cut_off')),
  minutes INTEGER NOT NULL DEFAULT 0,
  last_record_at TEXT,
  percent_start REAL,
  energy_start_wh REAL,
  percent_end REAL,
  energy_end_wh REAL,
  energy_full_wh REAL,
  energy_design_wh REAL,
  cycle_count INTEGER,
  average_power_w REAL,
  discarded INTEGER NOT NULL DEFAULT 0,
  ran_to_empty INTEGER NOT NULL DEFAULT 0,
  load_kind INTEGER CHECK (load_kind IN (0, 1)),
  load_target_w REAL,
  energy_used_wh REAL,
  measured_power_w REAL,
  minute_deviation_w REAL,
  battery_id INTEGER REFERENCES batteries (id),
  measured_capacity_wh REAL
);
CREATE INDEX runs_of_mode ON runs (mode, id);
CREATE INDEX runs_unfinished ON runs (ended_at) WHERE ended_at IS NULL;
CREATE TABLE run_minutes (
  run_id INTEGER NOT NULL REFERENCES runs (id) ON DELETE CASCADE,
  minute INTEGER NOT NULL,
  recorded_at TEXT NOT NULL,
  percent REAL,
  energy_wh REAL,
  power_w REAL,
  voltage_v REAL,
  estimate_minutes INTEGER,
  PRIMARY KEY (run_id, minute)
) WITHOUT ROWID;
CREATE TABLE wear_samples (
  day TEXT PRIMARY KEY,
  recorded_at TEXT NOT NULL,
  energy_full_wh REAL,
  energy_design_wh REAL,
  cycle_count INTEGER,
  battery_id INTEGER REFERENCES batteries (id)
);
CREATE TABLE run_sleeps (
  run_id INTEGER NOT NULL REFERENCES runs (id) ON DELETE CASCADE,
  slept_at TEXT NOT NULL,
  woke_at TEXT,
  minute INTEGER NOT NULL,
  PRIMARY KEY (run_id, slept_at)
) WITHOUT ROWID;
CREATE TABLE battery_readings (
  minute INTEGER PRIMARY KEY,
  percent REAL,
  energy_wh REAL,
  power_w REAL,
  on_mains INTEGER NOT NULL,
  status INTEGER NOT NULL,
  event INTEGER NOT NULL DEFAULT 0 CHECK (event IN (0, 1, 2))
);
CREATE TABLE batteries (
  id INTEGER PRIMARY KEY,
  vendor TEXT NOT NULL DEFAULT '',
  model TEXT NOT NULL DEFAULT '',
  serial TEXT NOT NULL DEFAULT '',
  technology TEXT NOT NULL DEFAULT '',
  voltage_min_design_v REAL,
  energy_design_wh REAL,
  first_seen_at TEXT NOT NULL,
  last_seen_at TEXT NOT NULL,
  UNIQUE (vendor, model, serial)
);
)";

// Runs the script and the new version number in one transaction: a new database is written
// (and synced) once, and a failure leaves the file as it was before.
bool RunToVersion(SqliteConnection& connection, std::string script, int version) {
  script =
      "BEGIN IMMEDIATE;" + script + "PRAGMA user_version = " + std::to_string(version) + ";COMMIT;";
  if (connection.Exec(script.c_str())) return true;
  connection.Rollback();
  return false;
}

}  // namespace

int HistorySchema::LatestVersion() {
  return kLatest;
}

bool HistorySchema::Migrate(SqliteConnection& connection) {
  const int version = static_cast<int>(connection.QueryInt("PRAGMA user_version", -1));
  if (version < 0) return false;
  if (version > kLatest) {
    return connection.Fail(SQLITE_CANTOPEN,
                           "made by a newer program (version " + std::to_string(version) + ")");
  }
  if (version == kLatest) return true;
  if (version == 0) return RunToVersion(connection, kCurrentSchema, kLatest);
  return StepTo(connection, kLatest);
}

bool HistorySchema::StepTo(SqliteConnection& connection, int target) {
  const int version = static_cast<int>(connection.QueryInt("PRAGMA user_version", -1));
  if (version < 0 || version > target || target > kLatest) return false;
  if (version == target) return true;
  std::string steps;
  for (int step = version; step < target; ++step) steps += kMigrations[step];
  return RunToVersion(connection, steps, target);
}
