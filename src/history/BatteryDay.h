#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/battery/BatteryState.h"

class SqliteConnection;

// One row of the battery's whole day: a reading (at most one a minute), or the machine going
// to sleep or waking.
enum class DayEvent : std::int8_t { Reading = 0, Sleep = 1, Wake = 2 };
struct DayReading {
  std::int64_t Minute = 0;  // calendar seconds / 60
  std::optional<double> Percent;
  std::optional<double> EnergyWh;
  std::optional<double> PowerW;
  bool OnMains = false;
  BatteryStatus Status = BatteryStatus::Unknown;
  DayEvent Event = DayEvent::Reading;

  bool operator==(const DayReading&) const = default;
};

// Keeps every change of the battery the program hears of, run or not, in the history's
// battery_readings: a reading that says nothing new is left out, a second one in the same
// minute takes the first one's place. Rows wait in memory and are written ten at a time (or at
// Flush), so that a day on battery costs one commit every ten minutes of change, not one a
// minute; a crash loses at most those minutes of the day's curve, never a run.
class BatteryDay {
 public:
  static constexpr std::size_t kRowsPerWrite = 10;
  // Rows older than this are thinned to one per kThinnedMinutes.
  static constexpr std::int64_t kKeptWholeMinutes = 366 * 24 * 60;
  static constexpr std::int64_t kThinnedMinutes = 10;

  // A reading at the calendar second now; true when it was kept.
  bool Keep(const BatteryState& battery, std::int64_t now);
  // The machine goes to sleep, or has woken.
  void Note(DayEvent event, const BatteryState& battery, std::int64_t now);
  bool HasWaiting() const { return !waiting_.empty(); }
  bool Full() const { return waiting_.size() >= kRowsPerWrite; }
  // Writes the waiting rows in one transaction; they stay waiting on a failure.
  bool Flush(SqliteConnection& db);

  // Thins the rows older than a year; one statement, at the history's start.
  static bool Thin(SqliteConnection& db, std::int64_t now);
  // The rows from minute from up to (not including) minute to, oldest first.
  static std::vector<DayReading> Between(SqliteConnection& db, std::int64_t from, std::int64_t to);
  // The first and last minute of every run that ended after minute from (or goes on), oldest
  // first; the runs left out of the figures too, since the battery drained in them all the same.
  static std::vector<std::pair<std::int64_t, std::int64_t>> RunSpans(SqliteConnection& db,
                                                                     std::int64_t from);

 private:
  static DayReading RowOf(const BatteryState& battery, std::int64_t now, DayEvent event);
  void Add(const DayReading& row);

  std::vector<DayReading> waiting_;
  std::optional<DayReading> last_;
};
