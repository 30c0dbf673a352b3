/*
 * Turns battery readings and sleep or wake notes into one row per minute, holds them in waiting_
 * and writes them to battery_readings in one transaction per Flush; the static members read that
 * table or thin it. Keep and Note both go through Add, which updates last_ on every row, so Keep
 * compares each reading with the latest row even when that row never reached waiting_.
 */
#include "history/BatteryDay.h"

#include <cmath>

#include "history/SqliteConnection.h"
#include "history/SqliteStatement.h"

namespace {

// Changes smaller than these are the gauge's noise, not news.
constexpr double kPercentStep = 0.5;
constexpr double kPowerStep = 0.5;

// True when only one side has a value, or both have one and they are at least step apart: with
// step 0.5, 50.0 against 50.4 is no change, against 50.5 it is; two empty values never differ.
bool Differs(const std::optional<double>& a, const std::optional<double>& b, double step) {
  if (a.has_value() != b.has_value()) return true;
  return a && std::abs(*a - *b) >= step;
}

}  // namespace

DayReading BatteryDay::RowOf(const BatteryState& battery, std::int64_t now, DayEvent event) {
  return {now / 60,       battery.Percent, battery.EnergyWh,
          battery.PowerW, battery.OnMains, battery.Status,
          event};
}

bool BatteryDay::Keep(const BatteryState& battery, std::int64_t now) {
  if (!battery.Present) return false;
  const DayReading row = RowOf(battery, now, DayEvent::Reading);
  // Same mains, same status and both figures within their steps means nothing new; last_ may also
  // be a Sleep or Wake row from Note.
  if (last_ && last_->OnMains == row.OnMains && last_->Status == row.Status &&
      !Differs(last_->Percent, row.Percent, kPercentStep) &&
      !Differs(last_->PowerW, row.PowerW, kPowerStep)) {
    return false;
  }
  Add(row);
  return true;
}

void BatteryDay::Note(DayEvent event, const BatteryState& battery, std::int64_t now) {
  DayReading row = RowOf(battery, now, event);
  if (!battery.Present) row.Percent = row.EnergyWh = row.PowerW = std::nullopt;
  Add(row);
}

void BatteryDay::Add(const DayReading& row) {
  // A sleep or a wake keeps its minute; a reading in the same minute gives way to it.
  if (!waiting_.empty() && waiting_.back().Minute == row.Minute &&
      (row.Event != DayEvent::Reading || waiting_.back().Event == DayEvent::Reading)) {
    waiting_.back() = row;
  } else if (waiting_.empty() || waiting_.back().Minute < row.Minute) {
    waiting_.push_back(row);
  }
  last_ = row;
}

bool BatteryDay::Flush(SqliteConnection& db) {
  if (waiting_.empty()) return true;
  if (!db.Exec("BEGIN IMMEDIATE")) return false;
  for (const DayReading& row : waiting_) {
    SqliteStatement insert(db,
                           "INSERT OR REPLACE INTO battery_readings (minute, percent, energy_wh, "
                           "power_w, on_mains, status, event) VALUES (?, ?, ?, ?, ?, ?, ?)");
    insert.Bind(1, row.Minute)
        .Bind(2, row.Percent)
        .Bind(3, row.EnergyWh)
        .Bind(4, row.PowerW)
        .Bind(5, std::int64_t{row.OnMains})
        .Bind(6, static_cast<std::int64_t>(row.Status))
        .Bind(7, static_cast<std::int64_t>(row.Event));
    // On a failed insert the transaction is rolled back and waiting_ stays whole for the next
    // Flush.
    if (!insert.Run()) {
      db.Rollback();
      return false;
    }
  }
  if (!db.Exec("COMMIT")) {
    db.Rollback();
    return false;
  }
  waiting_.clear();
  return true;
}

bool BatteryDay::Thin(SqliteConnection& db, std::int64_t now) {
  // The first row of every ten minutes stays, and every sleep and wake.
  SqliteStatement thin(db,
                       "DELETE FROM battery_readings WHERE minute < ?1 AND event = 0 AND minute "
                       "NOT IN (SELECT MIN(minute) FROM battery_readings WHERE minute < ?1 AND "
                       "event = 0 GROUP BY minute / ?2)");
  // Readings before minute now/60 - kKeptWholeMinutes are grouped by minute / 10; of readings at
  // 1000, 1003 and 1007 only 1000 stays.
  return thin.Bind(1, now / 60 - kKeptWholeMinutes).Bind(2, kThinnedMinutes).Run();
}

std::vector<DayReading> BatteryDay::Between(SqliteConnection& db, std::int64_t from,
                                            std::int64_t to) {
  std::vector<DayReading> rows;
  SqliteStatement query(db,
                        "SELECT minute, percent, energy_wh, power_w, on_mains, status, event FROM "
                        "battery_readings WHERE minute >= ? AND minute < ? ORDER BY minute");
  query.Bind(1, from).Bind(2, to);
  while (query.Next()) {
    rows.push_back({query.Int(0), query.OptionalDouble(1), query.OptionalDouble(2),
                    query.OptionalDouble(3), query.Int(4) != 0,
                    static_cast<BatteryStatus>(query.Int(5)), static_cast<DayEvent>(query.Int(6))});
  }
  // An error drops the rows read so far, so an empty result also stands for a failure.
  if (!query.Succeeded()) rows.clear();
  return rows;
}

std::vector<std::pair<std::int64_t, std::int64_t>> BatteryDay::RunSpans(SqliteConnection& db,
                                                                        std::int64_t from) {
  // The history keeps local times; SQLite turns them back with the same zone rules.
  std::vector<std::pair<std::int64_t, std::int64_t>> spans;
  SqliteStatement query(
      db,
      "SELECT CAST(strftime('%s', started_at, 'utc') AS INTEGER) / 60, "
      "CAST(strftime('%s', COALESCE(ended_at, last_record_at, started_at), 'utc') AS INTEGER) / 60 "
      "FROM runs ORDER BY id");
  while (query.Next()) {
    // Runs ending before from are skipped here, not in the SQL; an unfinished run ends at its last
    // record, or at its start.
    if (query.Int(1) >= from) spans.emplace_back(query.Int(0), query.Int(1));
  }
  if (!query.Succeeded()) spans.clear();
  return spans;
}
