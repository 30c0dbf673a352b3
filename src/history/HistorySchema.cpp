#include "history/HistorySchema.h"

#include <iterator>
#include <string>

#include "history/SqliteConnection.h"

namespace {

// kMigrations[i] takes a database from version i to version i + 1. Never change one that has
// been released: add the next.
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
};

constexpr int kLatest = static_cast<int>(std::size(kMigrations));

}  // namespace

int HistorySchema::LatestVersion() {
  return kLatest;
}

bool HistorySchema::Migrate(SqliteConnection& connection) {
  int version = static_cast<int>(connection.QueryInt("PRAGMA user_version", -1));
  if (version < 0) return false;
  if (version > kLatest) {
    return connection.Fail(SQLITE_CANTOPEN,
                           "made by a newer program (version " + std::to_string(version) + ")");
  }
  if (version == kLatest) return true;
  // Every step that is due in one transaction: a new database is written (and synced) once, and
  // a failed step leaves the file as it was before them all.
  std::string steps = "BEGIN IMMEDIATE;";
  for (int step = version; step < kLatest; ++step) steps += kMigrations[step];
  steps += "PRAGMA user_version = " + std::to_string(kLatest) + ";COMMIT;";
  if (!connection.Exec(steps.c_str())) {
    connection.Rollback();
    return false;
  }
  return true;
}
