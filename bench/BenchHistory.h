#pragma once

// The made-up history that the history's and the report's benchmarks read: the same in both, so
// that their figures can be compared.

#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <string>

#include "BenchData.h"
#include "history/HistoryStore.h"
#include "history/LocalIsoTime.h"
#include "history/RunEnd.h"

// A history of `years`: a discharge run of two and a half hours every day, a countdown every
// other day, and the day's wear sample. Runs, ends and wear go through the store; the minutes,
// which the store writes one transaction each, go in by the same statements as its own, all in
// one transaction, as only the reading is measured.
inline std::string BenchHistoryOfYears(const std::string& folder, int years) {
  static std::map<int, std::string> paths;
  std::string& path = paths[years];
  if (!path.empty()) return path;
  path = folder + "/history-" + std::to_string(years) + ".db";
  HistoryStore store;
  if (!store.Open(path, true, 0)) return "";
  sqlite3* db = store.Connection().Handle();
  sqlite3_stmt* sample = nullptr;
  sqlite3_stmt* last = nullptr;
  sqlite3_prepare_v2(db,
                     "INSERT INTO run_minutes (run_id, minute, recorded_at, percent, energy_wh, "
                     "power_w, voltage_v) VALUES (?, ?, ?, ?, ?, ?, ?)",
                     -1, &sample, nullptr);
  sqlite3_prepare_v2(db,
                     "UPDATE runs SET minutes = ?, last_record_at = ?, percent_end = ?, "
                     "energy_end_wh = ? WHERE id = ?",
                     -1, &last, nullptr);
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  constexpr std::int64_t kDay = 86400;
  const std::int64_t first = kBenchNoon - years * 365 * kDay;
  for (int day = 0; day < years * 365; ++day) {
    const std::int64_t noon = first + day * kDay;
    for (int mode : {1, 0}) {
      if (mode == 0 && day % 2) continue;
      const std::int64_t run = store.BeginRun(mode, noon, BenchReading(0));
      const int minutes = mode == 1 ? 150 : 60;
      for (int minute = 1; minute <= minutes; ++minute) {
        const BatteryState reading = BenchReading(minute);
        const std::string when = LocalIsoTime(noon + minute * 60);
        sqlite3_bind_int64(sample, 1, run);
        sqlite3_bind_int(sample, 2, minute);
        sqlite3_bind_text(sample, 3, when.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(sample, 4, *reading.Percent);
        sqlite3_bind_double(sample, 5, *reading.EnergyWh);
        sqlite3_bind_double(sample, 6, *reading.PowerW);
        sqlite3_bind_double(sample, 7, *reading.VoltageV);
        sqlite3_step(sample);
        sqlite3_reset(sample);
      }
      const BatteryState end = BenchReading(minutes);
      const std::string when = LocalIsoTime(noon + minutes * 60);
      sqlite3_bind_int(last, 1, minutes);
      sqlite3_bind_text(last, 2, when.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_double(last, 3, *end.Percent);
      sqlite3_bind_double(last, 4, *end.EnergyWh);
      sqlite3_bind_int64(last, 5, run);
      sqlite3_step(last);
      sqlite3_reset(last);
      store.EndRun(run, RunEnd::Stopped, noon + minutes * 60 + 10, end);
    }
    BatteryState wear = BenchReading(0);
    wear.EnergyFullWh = 50.0 - day * 0.002;
    wear.EnergyDesignWh = 57.0;
    store.RecordWear(noon, wear);
  }
  const bool ok = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_finalize(sample);
  sqlite3_finalize(last);
  if (!ok) path.clear();
  return path;
}
