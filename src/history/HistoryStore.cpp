/*
 * Keeps the history of battery runs in one SQLite database. Open and OpenForReading check
 * user_version against HistorySchema before anything is read or written, and OpenForReading reads
 * an older file through a migrated copy in memory. A run is written in calls made in order:
 * BeginRun records the battery and the run's start; RecordMinute writes each minute with the run's
 * latest figures; RecordLoad, the sleep calls and MarkRanToEmpty add details; EndRun closes the
 * run. EndRun and MarkUnfinishedRunsCutOff then derive the measured capacity through the shared
 * kMeasuredCapacity filter. ReadRuns, MinuteLevelsOfLatestEndedRuns, Batteries and
 * CurrentBatteryId return nothing while the empty_ flag from OpenForReading is set.
 */
#include "history/HistoryStore.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "history/HistorySchema.h"
#include "history/LocalIsoTime.h"
#include "history/RunEndName.h"
#include "history/SqliteStatement.h"

namespace {

// A stored end_reason is matched against RunEndName of each of the four ends; null text, as an
// open run has, or a name not among them reads as no end.
std::optional<RunEnd> EndOfName(const std::optional<std::string>& name) {
  if (!name) return std::nullopt;
  for (RunEnd how : {RunEnd::Stopped, RunEnd::MainsBack, RunEnd::Quit, RunEnd::CutOff}) {
    if (*name == RunEndName(how)) return how;
  }
  return std::nullopt;
}

// The capacity a run measured: one that began at 95 % or more and ran until the battery was
// empty or cut off near it (critical, or the power gone at 10 % or less) drew the battery's
// energy, counted from its power (else from the fall of its energy), taken to the whole charge
// by the share of it the run went through.
constexpr const char* kMeasuredCapacity =
    "UPDATE runs SET measured_capacity_wh = coalesce(energy_used_wh, energy_start_wh - "
    "energy_end_wh) * 100 / (percent_start - coalesce(percent_end, 0)) WHERE (ran_to_empty = 1 "
    "OR ((end_reason = 'cut_off' OR ended_at IS NULL) AND percent_end <= 10)) "
    "AND percent_start >= 95 AND percent_start - coalesce(percent_end, 0) > 50 AND "
    "coalesce(energy_used_wh, energy_start_wh - energy_end_wh) > 0 AND ";

}  // namespace

bool HistoryStore::Open(const std::string& path, bool create, int busyTimeoutMs) {
  if (!db_.Open(path, create, busyTimeoutMs)) return false;
  // A file that is no database, or one of a newer program, is left exactly as it is.
  const long long version = db_.QueryInt("PRAGMA user_version", -1);
  if (version < 0 || version > HistorySchema::LatestVersion()) {
    // Only the newer-version case sets its own reason here; for -1 no reason is set in this
    // method.
    if (version > 0) db_.Fail(SQLITE_CANTOPEN, "made by a newer program");
    db_.Close();
    return false;
  }
  // WAL keeps a commit to one append and one sync; FULL syncs at every commit, so a committed
  // minute is on the disk. A minute adds two or three pages to the log: a checkpoint every
  // 256 pages (some hours of minutes) copies only those into the database, and the log file is
  // cut back to 256 KiB after it instead of staying at its largest.
  const bool ok = db_.Exec("PRAGMA journal_mode = WAL") && db_.Exec("PRAGMA synchronous = FULL") &&
                  db_.Exec("PRAGMA wal_autocheckpoint = 256") &&
                  db_.Exec("PRAGMA journal_size_limit = 262144") &&
                  db_.Exec("PRAGMA foreign_keys = ON") && HistorySchema::Migrate(db_);
  if (!ok) db_.Close();
  return ok;
}

bool HistoryStore::OpenForReading(const std::string& path, int busyTimeoutMs) {
  // Reset before any early return, so a failed open does not keep a true flag from an earlier
  // empty file.
  empty_ = false;
  if (!db_.OpenReadOnly(path, busyTimeoutMs)) return false;
  const long long version = db_.QueryInt("PRAGMA user_version", -1);
  if (version < 0 || version > HistorySchema::LatestVersion()) {
    if (version > 0) db_.Fail(SQLITE_CANTOPEN, "made by a newer program");
    db_.Close();
    return false;
  }
  // Version 0 means no tables exist yet; the readers that check empty_ return empty lists instead
  // of querying missing tables.
  empty_ = version == 0;
  if (empty_ || version == HistorySchema::LatestVersion()) return true;
  // Made by an older program: read from a copy in memory brought up to date, the file as it is.
  SqliteConnection copy;
  // The copy is a private in-memory database, so migrating it never writes to the file that was
  // opened read-only.
  if (!copy.Open(":memory:", true, busyTimeoutMs)) return db_.Fail(copy.LastCode());
  // Stepping with -1 copies every page in one call, so success is exactly SQLITE_DONE. When init
  // fails, the error is read from the destination handle.
  sqlite3_backup* backup = sqlite3_backup_init(copy.Handle(), "main", db_.Handle(), "main");
  const int code = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(copy.Handle());
  // The backup is finished on every path so that its resources are released even after a failed
  // step.
  if (backup) sqlite3_backup_finish(backup);
  if (code != SQLITE_DONE) {
    db_.Fail(code);
    db_.Close();
    return false;
  }
  // The file's connection is closed and the copy takes its place; from here on, every read goes to
  // memory.
  db_.Close();
  db_ = std::move(copy);
  if (HistorySchema::Migrate(db_)) return true;
  db_.Close();
  return false;
}

bool HistoryStore::Commit() {
  // On a failed COMMIT the transaction is rolled back, so the connection is not left inside a
  // transaction when the next BEGIN IMMEDIATE comes.
  if (db_.Exec("COMMIT")) return true;
  db_.Rollback();
  return false;
}

bool HistoryStore::SeenBattery(std::int64_t at, const BatteryState& battery,
                               std::optional<std::int64_t>& batteryId) {
  // Cleared first, so every early return leaves the caller with no battery id.
  batteryId.reset();
  const BatteryDescription& id = battery.Identity;
  // A battery that tells nothing of itself (or not yet: UPower's first answers) is no battery
  // of its own: its runs count with the first battery known.
  if (!battery.Present || (id.Vendor.empty() && id.Model.empty() && id.Serial.empty())) return true;
  const std::string when = LocalIsoTime(at);
  // Vendor, model and serial are the conflict key. On a repeat sighting, only last_seen_at always
  // changes. An empty technology or a null design value keeps the stored one, and first_seen_at is
  // written only by the insert.
  SqliteStatement upsert(
      db_,
      "INSERT INTO batteries (vendor, model, serial, technology, voltage_min_design_v, "
      "energy_design_wh, first_seen_at, last_seen_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?) "
      "ON CONFLICT (vendor, model, serial) DO UPDATE SET last_seen_at = excluded.last_seen_at, "
      "technology = CASE WHEN excluded.technology <> '' THEN excluded.technology "
      "ELSE technology END, "
      "voltage_min_design_v = coalesce(excluded.voltage_min_design_v, voltage_min_design_v), "
      "energy_design_wh = coalesce(excluded.energy_design_wh, energy_design_wh) RETURNING id");
  upsert.Bind(1, id.Vendor)
      .Bind(2, id.Model)
      .Bind(3, id.Serial)
      .Bind(4, id.Technology)
      .Bind(5, id.VoltageMinDesignV)
      .Bind(6, battery.EnergyDesignWh)
      .Bind(7, when)
      .Bind(8, when);
  // RETURNING yields the id for both the insert and the update path, so no second query is needed.
  if (!upsert.Next()) return false;
  batteryId = upsert.Int(0);
  // The statement is stepped to its end, so that the write is whole.
  while (upsert.Next()) {
  }
  return upsert.Succeeded();
}

// SAVEPOINT begins a transaction when none is open and nests inside one that is, so the same code
// serves both cases.
bool HistoryStore::WriteAsOne(const std::function<bool()>& write) {
  // A savepoint rather than a transaction of its own, so that a caller's transaction may hold
  // it (one that writes many runs at once).
  if (!db_.Exec("SAVEPOINT as_one")) return false;
  if (write()) return db_.Exec("RELEASE as_one");
  // Rolling back to the savepoint and then releasing it removes it while leaving any outer
  // transaction open. The result is not checked because false is returned either way.
  sqlite3_exec(db_.Handle(), "ROLLBACK TO as_one; RELEASE as_one", nullptr, nullptr, nullptr);
  return false;
}

std::int64_t HistoryStore::BeginRun(int mode, std::int64_t at, const BatteryState& battery) {
  // runId stays 0 when InsertRun fails before the insert.
  std::int64_t runId = 0;
  WriteAsOne([&] {
    runId = InsertRun(mode, at, battery);
    return runId != 0;
  });
  return runId;
}

std::int64_t HistoryStore::InsertRun(int mode, std::int64_t at, const BatteryState& battery) {
  std::optional<std::int64_t> batteryId;
  // The battery is upserted first so that its id can go into the run row; a failure there fails
  // the run.
  if (!SeenBattery(at, battery, batteryId)) return 0;
  SqliteStatement insert(db_,
                         "INSERT INTO runs (mode, started_at, percent_start, energy_start_wh, "
                         "energy_full_wh, energy_design_wh, cycle_count, battery_id) "
                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
  insert.Bind(1, std::int64_t{mode})
      .Bind(2, LocalIsoTime(at))
      .Bind(3, battery.Percent)
      .Bind(4, battery.EnergyWh)
      .Bind(5, battery.EnergyFullWh)
      .Bind(6, battery.EnergyDesignWh)
      .Bind(7, battery.CycleCount)
      .Bind(8, batteryId);
  if (!insert.Run()) return 0;
  // The last insert rowid belongs to the connection, so it is read straight after the insert,
  // before any other statement runs.
  return sqlite3_last_insert_rowid(db_.Handle());
}

bool HistoryStore::RecordMinute(std::int64_t runId, int minute, std::int64_t at,
                                const BatteryState& battery, std::optional<int> estimateMinutes) {
  // IMMEDIATE takes the write lock at the start, so the busy timeout is met here and not halfway
  // between the two statements.
  if (!db_.Exec("BEGIN IMMEDIATE")) return false;
  const std::string when = LocalIsoTime(at);
  // OR REPLACE lets a repeated record overwrite a conflicting row instead of failing the minute's
  // transaction.
  SqliteStatement sample(db_,
                         "INSERT OR REPLACE INTO run_minutes (run_id, minute, recorded_at, "
                         "percent, energy_wh, power_w, voltage_v, estimate_minutes) VALUES "
                         "(?, ?, ?, ?, ?, ?, ?, ?)");
  sample.Bind(1, runId)
      .Bind(2, std::int64_t{minute})
      .Bind(3, when)
      .Bind(4, battery.Percent)
      .Bind(5, battery.EnergyWh)
      .Bind(6, battery.PowerW)
      .Bind(7, battery.VoltageV)
      .Bind(8, estimateMinutes);
  SqliteStatement run(db_,
                      "UPDATE runs SET minutes = ?, last_record_at = ?, percent_end = ?, "
                      "energy_end_wh = ? WHERE id = ?");
  run.Bind(1, std::int64_t{minute})
      .Bind(2, when)
      .Bind(3, battery.Percent)
      .Bind(4, battery.EnergyWh)
      .Bind(5, runId);
  // Either statement failing rolls both back, so the run's minutes and percent_end never get ahead
  // of its samples.
  if (!sample.Run() || !run.Run()) {
    db_.Rollback();
    return false;
  }
  return Commit();
}

bool HistoryStore::RecordLoad(std::int64_t runId, const RunLoad& load) {
  SqliteStatement update(db_,
                         "UPDATE runs SET load_kind = ?, load_target_w = ?, energy_used_wh = ?, "
                         "measured_power_w = ?, minute_deviation_w = ? WHERE id = ?");
  // A missing Kind is stored as NULL; otherwise the enum's integer is stored, and RunOfRow reads 1
  // back as Steady.
  std::optional<int> kind;
  if (load.Kind) kind = static_cast<int>(*load.Kind);
  update.Bind(1, kind)
      .Bind(2, load.TargetW)
      .Bind(3, load.EnergyUsedWh)
      .Bind(4, load.MeasuredPowerW)
      .Bind(5, load.MinuteDeviationW)
      .Bind(6, runId);
  return update.Run();
}

bool HistoryStore::EndRun(std::int64_t runId, RunEnd how, std::int64_t at,
                          const BatteryState& battery) {
  // The figures at the end are the battery's now when it reports them, else the last minute's.
  SqliteStatement end(db_,
                      "UPDATE runs SET ended_at = ?, end_reason = ?, "
                      "percent_end = coalesce(?, percent_end), "
                      "energy_end_wh = coalesce(?, energy_end_wh), "
                      "energy_full_wh = coalesce(energy_full_wh, ?), "
                      "energy_design_wh = coalesce(energy_design_wh, ?), "
                      "cycle_count = coalesce(cycle_count, ?), "
                      "average_power_w = (SELECT avg(power_w) FROM run_minutes WHERE run_id = ?) "
                      "WHERE id = ? AND ended_at IS NULL");
  end.Bind(1, LocalIsoTime(at))
      .Bind(2, std::string(RunEndName(how)))
      .Bind(3, battery.Percent)
      .Bind(4, battery.EnergyWh)
      .Bind(5, battery.EnergyFullWh)
      .Bind(6, battery.EnergyDesignWh)
      .Bind(7, battery.CycleCount)
      .Bind(8, runId)
      .Bind(9, runId);
  if (!end.Run()) return false;
  // This runs after the end update because the filter reads percent_end and end_reason. For
  // example, 98 % to 5 % with 45 Wh used gives 45 * 100 / 93, about 48.4 Wh. The filter ends in
  // "AND ", so a condition must always be appended.
  SqliteStatement measured(db_, (std::string(kMeasuredCapacity) + "id = ?").c_str());
  return measured.Bind(1, runId).Run();
}

bool HistoryStore::BeginSleep(std::int64_t runId, int minute, std::int64_t at) {
  // OR IGNORE makes a repeated BeginSleep that meets a conflicting row a no-op rather than an
  // error.
  SqliteStatement insert(db_,
                         "INSERT OR IGNORE INTO run_sleeps (run_id, slept_at, minute) "
                         "VALUES (?, ?, ?)");
  return insert.Bind(1, runId).Bind(2, LocalIsoTime(at)).Bind(3, std::int64_t{minute}).Run();
}

bool HistoryStore::EndSleep(std::int64_t runId, std::int64_t at) {
  SqliteStatement update(db_,
                         "UPDATE run_sleeps SET woke_at = ? WHERE run_id = ? AND woke_at IS NULL");
  return update.Bind(1, LocalIsoTime(at)).Bind(2, runId).Run();
}

bool HistoryStore::RecordSleep(std::int64_t runId, int minute, std::int64_t from, std::int64_t to) {
  SqliteStatement insert(db_,
                         "INSERT OR IGNORE INTO run_sleeps (run_id, slept_at, woke_at, minute) "
                         "VALUES (?, ?, ?, ?)");
  return insert.Bind(1, runId)
      .Bind(2, LocalIsoTime(from))
      .Bind(3, LocalIsoTime(to))
      .Bind(4, std::int64_t{minute})
      .Run();
}

bool HistoryStore::DiscardRun(std::int64_t runId) {
  SqliteStatement update(db_, "UPDATE runs SET discarded = 1 WHERE id = ?");
  return update.Bind(1, runId).Run();
}

// ran_to_empty is one of the ways into kMeasuredCapacity, so it has to be set before EndRun for
// the run's capacity to be derived.
bool HistoryStore::MarkRanToEmpty(std::int64_t runId) {
  SqliteStatement update(db_, "UPDATE runs SET ran_to_empty = 1 WHERE id = ?");
  return update.Bind(1, runId).Run();
}

bool HistoryStore::MarkUnfinishedRunsCutOff(std::vector<int>& modes) {
  modes.clear();
  {
    SqliteStatement query(db_, "SELECT DISTINCT mode FROM runs WHERE ended_at IS NULL");
    while (query.Next()) modes.push_back(static_cast<int>(query.Int(0)));
    if (!query.Succeeded()) return false;
  }
  // A run whose last record had three minutes or less left at the power drawn then ran to empty.
  if (!db_.Exec("UPDATE runs SET ran_to_empty = 1 WHERE ended_at IS NULL AND EXISTS (SELECT 1 "
                "FROM run_minutes m WHERE m.run_id = runs.id AND m.minute = runs.minutes AND "
                "m.power_w > 0 AND m.energy_wh / m.power_w * 60 <= 3)")) {
    return false;
  }
  // This runs before ended_at is filled in, because both this filter and the final update select
  // runs by ended_at IS NULL.
  if (!db_.Exec((std::string(kMeasuredCapacity) + "ended_at IS NULL").c_str())) return false;
  // A run with no minute recorded is ended at its own start time.
  return db_.Exec(
      "UPDATE runs SET ended_at = coalesce(last_record_at, started_at), end_reason = 'cut_off', "
      "average_power_w = (SELECT avg(power_w) FROM run_minutes WHERE run_id = runs.id) "
      "WHERE ended_at IS NULL");
}

bool HistoryStore::CompleteRunMinutes(std::int64_t runId, int minutes) {
  // Only a cut-off run exactly one minute short changes. With 41 stored and minutes 42 the run
  // becomes 42, while 40 or 42 stored stays as it is.
  SqliteStatement update(db_,
                         "UPDATE runs SET minutes = ? WHERE id = ? AND end_reason = 'cut_off' "
                         "AND minutes = ? - 1");
  update.Bind(1, std::int64_t{minutes}).Bind(2, runId).Bind(3, std::int64_t{minutes});
  return update.Run();
}

bool HistoryStore::RecordWear(std::int64_t at, const BatteryState& battery) {
  return WriteAsOne([&] { return InsertWear(at, battery); });
}

bool HistoryStore::InsertWear(std::int64_t at, const BatteryState& battery) {
  const std::string when = LocalIsoTime(at);
  std::optional<std::int64_t> batteryId;
  // A battery that cannot be written fails the wear sample too.
  if (!SeenBattery(at, battery, batteryId)) return false;
  // A day keeps its first sample, unless another battery was put in since.
  SqliteStatement insert(db_,
                         "INSERT INTO wear_samples (day, recorded_at, energy_full_wh, "
                         "energy_design_wh, cycle_count, battery_id) VALUES (?, ?, ?, ?, ?, ?) "
                         "ON CONFLICT (day) DO UPDATE SET recorded_at = excluded.recorded_at, "
                         "energy_full_wh = excluded.energy_full_wh, "
                         "energy_design_wh = excluded.energy_design_wh, "
                         "cycle_count = excluded.cycle_count, battery_id = excluded.battery_id "
                         "WHERE battery_id IS NOT excluded.battery_id");
  // The day is the first ten characters of the local ISO time, its date, so days follow local
  // midnight.
  insert.Bind(1, when.substr(0, 10))
      .Bind(2, when)
      .Bind(3, battery.EnergyFullWh)
      .Bind(4, battery.EnergyDesignWh)
      .Bind(5, battery.CycleCount)
      .Bind(6, batteryId);
  return insert.Run();
}

bool HistoryStore::RecordMeasuredCapacity(std::int64_t runId, double energyWh) {
  SqliteStatement update(db_, "UPDATE runs SET measured_capacity_wh = ? WHERE id = ?");
  // This overwrites whatever the kMeasuredCapacity filter derived for the run.
  return update.Bind(1, std::optional<double>(energyWh)).Bind(2, runId).Run();
}

bool HistoryStore::DeleteRuns(const std::vector<std::int64_t>& runIds) {
  // An empty list succeeds without opening a transaction.
  if (runIds.empty()) return true;
  if (!db_.Exec("BEGIN IMMEDIATE")) return false;
  for (std::int64_t id : runIds) {
    SqliteStatement minutes(db_, "DELETE FROM run_minutes WHERE run_id = ?");
    SqliteStatement run(db_, "DELETE FROM runs WHERE id = ?");
    // Each id's minutes go before its run, and any failure rolls back every deletion made so far
    // in the list.
    if (!minutes.Bind(1, id).Run() || !run.Bind(1, id).Run()) {
      db_.Rollback();
      return false;
    }
  }
  return Commit();
}

std::int64_t HistoryStore::CountOf(const char* sql, std::int64_t key) {
  SqliteStatement count(db_, sql);
  count.Bind(1, key);
  // A failure counts as 0; the result is used only to reserve space, so a wrong count costs
  // nothing but reallocation.
  return count.Next() ? count.Int(0) : 0;
}

std::vector<HistoryRun> HistoryStore::RunsOfMode(int mode) {
  std::vector<HistoryRun> runs;
  if (!ReadRuns(mode, runs)) runs.clear();
  return runs;
}

namespace {

constexpr const char* kRunColumns =
    "SELECT id, mode, started_at, ended_at, end_reason, minutes, last_record_at, percent_start, "
    "energy_start_wh, percent_end, energy_end_wh, energy_full_wh, energy_design_wh, cycle_count, "
    "average_power_w, ran_to_empty, load_kind, load_target_w, energy_used_wh, measured_power_w, "
    "minute_deviation_w, battery_id, measured_capacity_wh, "
    "coalesce((SELECT model FROM batteries b WHERE b.id = runs.battery_id), ''), "
    "coalesce((SELECT serial FROM batteries b WHERE b.id = runs.battery_id), '') FROM runs ";

// The column indices follow kRunColumns exactly, so adding a column means changing both places in
// the same order.
HistoryRun RunOfRow(const SqliteStatement& query) {
  HistoryRun run;
  run.Id = query.Int(0);
  run.Mode = static_cast<int>(query.Int(1));
  run.StartedAt = query.Text(2);
  run.EndedAt = query.OptionalText(3);
  run.End = EndOfName(query.OptionalText(4));
  run.Minutes = static_cast<int>(query.Int(5));
  run.LastRecordAt = query.OptionalText(6);
  run.PercentStart = query.OptionalDouble(7);
  run.EnergyStartWh = query.OptionalDouble(8);
  run.PercentEnd = query.OptionalDouble(9);
  run.EnergyEndWh = query.OptionalDouble(10);
  run.EnergyFullWh = query.OptionalDouble(11);
  run.EnergyDesignWh = query.OptionalDouble(12);
  run.CycleCount = query.OptionalInt(13);
  run.AveragePowerW = query.OptionalDouble(14);
  run.RanToEmpty = query.Int(15) != 0;
  if (std::optional<int> kind = query.OptionalInt(16)) {
    // Any stored kind other than 1 reads as Pictures.
    run.Load.Kind = *kind == 1 ? LoadKind::Steady : LoadKind::Pictures;
  }
  run.Load.TargetW = query.OptionalDouble(17);
  run.Load.EnergyUsedWh = query.OptionalDouble(18);
  run.Load.MeasuredPowerW = query.OptionalDouble(19);
  run.Load.MinuteDeviationW = query.OptionalDouble(20);
  run.BatteryId = query.OptionalInt64(21);
  run.MeasuredCapacityWh = query.OptionalDouble(22);
  // The coalesce in kRunColumns turns a run without a battery into an empty model and serial, not
  // a null.
  run.BatteryModel = query.Text(23);
  run.BatterySerial = query.Text(24);
  return run;
}

}  // namespace

bool HistoryStore::ReadRuns(int mode, std::vector<HistoryRun>& runs) {
  runs.clear();
  if (empty_) return true;
  // Counted first (from the index alone), so that the list is made once at its size.
  runs.reserve(
      static_cast<size_t>(CountOf("SELECT count(*) FROM runs WHERE mode = ?", std::int64_t{mode})));
  const std::string sql = std::string(kRunColumns) + "WHERE mode = ? AND discarded = 0 ORDER BY id";
  SqliteStatement query(db_, sql.c_str());
  query.Bind(1, std::int64_t{mode});
  while (query.Next()) runs.push_back(RunOfRow(query));
  return query.Succeeded();
}

std::vector<RunMinuteLevel> HistoryStore::MinuteLevelsOfLatestEndedRuns(
    int count, std::optional<std::int64_t> battery, std::optional<std::int64_t> firstBattery) {
  std::vector<RunMinuteLevel> levels;
  if (empty_ || count <= 0) return levels;
  // One statement for all the runs: a query per run costs more in preparing than in reading. The
  // runs are found from the newest back (not through the index of modes, which would read every
  // run), and the minutes come in the order of their key, so that nothing is sorted.
  SqliteStatement query(db_,
                        "SELECT m.run_id, m.minute, m.percent, m.energy_wh, r.energy_full_wh "
                        "FROM run_minutes m JOIN runs r ON r.id = m.run_id WHERE m.run_id IN "
                        "(SELECT id FROM runs WHERE +mode IN (0, 1) AND discarded = 0 AND "
                        "ended_at IS NOT NULL AND (?2 IS NULL OR battery_id = ?2 OR "
                        "(battery_id IS NULL AND ?2 = ?3)) ORDER BY id DESC LIMIT ?1) "
                        "ORDER BY m.run_id, m.minute");
  query.Bind(1, std::int64_t{count}).Bind(2, battery).Bind(3, firstBattery);
  while (query.Next()) {
    levels.push_back({query.Int(0), static_cast<int>(query.Int(1)), query.OptionalDouble(2),
                      query.OptionalDouble(3), query.OptionalDouble(4)});
  }
  // A read that fails partway gives an empty list rather than a partial one.
  if (!query.Succeeded()) levels.clear();
  return levels;
}

std::vector<MinuteSample> HistoryStore::MinuteSamples(std::int64_t runId) {
  std::vector<MinuteSample> samples;
  // This method does not check empty_, so on an empty file the count and the query both fail and
  // the list stays empty.
  samples.reserve(
      static_cast<size_t>(CountOf("SELECT count(*) FROM run_minutes WHERE run_id = ?", runId)));
  SqliteStatement query(db_,
                        "SELECT minute, recorded_at, percent, energy_wh, power_w, voltage_v, "
                        "estimate_minutes FROM run_minutes WHERE run_id = ? ORDER BY minute");
  query.Bind(1, runId);
  while (query.Next()) {
    samples.push_back({static_cast<int>(query.Int(0)), query.Text(1), query.OptionalDouble(2),
                       query.OptionalDouble(3), query.OptionalDouble(4), query.OptionalDouble(5),
                       query.OptionalInt(6)});
  }
  if (!query.Succeeded()) samples.clear();
  return samples;
}

std::vector<RunSleep> HistoryStore::Sleeps(std::int64_t runId) {
  std::vector<RunSleep> sleeps;
  SqliteStatement query(db_,
                        "SELECT minute, slept_at, woke_at FROM run_sleeps WHERE run_id = ? "
                        "ORDER BY slept_at");
  query.Bind(1, runId);
  while (query.Next()) {
    sleeps.push_back({static_cast<int>(query.Int(0)), query.Text(1), query.OptionalText(2)});
  }
  if (!query.Succeeded()) sleeps.clear();
  return sleeps;
}

std::vector<WearSample> HistoryStore::WearSamples() {
  std::vector<WearSample> samples;
  SqliteStatement query(db_,
                        "SELECT day, recorded_at, energy_full_wh, energy_design_wh, cycle_count, "
                        "battery_id FROM wear_samples ORDER BY day");
  while (query.Next()) {
    samples.push_back({query.Text(0), query.Text(1), query.OptionalDouble(2),
                       query.OptionalDouble(3), query.OptionalInt(4), query.OptionalInt64(5)});
  }
  if (!query.Succeeded()) samples.clear();
  return samples;
}

std::vector<BatteryRecord> HistoryStore::Batteries() {
  std::vector<BatteryRecord> batteries;
  if (empty_) return batteries;
  SqliteStatement query(db_,
                        "SELECT id, vendor, model, serial, technology, voltage_min_design_v, "
                        "energy_design_wh, first_seen_at, last_seen_at FROM batteries ORDER BY id");
  while (query.Next()) {
    batteries.push_back({query.Int(0), query.Text(1), query.Text(2), query.Text(3), query.Text(4),
                         query.OptionalDouble(5), query.OptionalDouble(6), query.Text(7),
                         query.Text(8)});
  }
  if (!query.Succeeded()) batteries.clear();
  return batteries;
}

std::optional<std::int64_t> HistoryStore::CurrentBatteryId() {
  if (empty_) return std::nullopt;
  SqliteStatement query(db_,
                        "SELECT id FROM batteries ORDER BY last_seen_at DESC, id DESC LIMIT 1");
  if (!query.Next()) return std::nullopt;
  return query.Int(0);
}
