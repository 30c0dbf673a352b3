// A minute's history write (one transaction in WAL mode, synced in full) against a plain append
// and sync of the same figures to a file, measured in the same run; and the history's reads
// (both modes' runs, the wear samples, the last run's minutes) and the start's mark of
// unfinished runs in a history of one year and of ten, the reads against the same queries
// through SQLite alone. The ratios follow the table.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "BenchData.h"
#include "RatioReporter.h"
#include "history/HistoryStore.h"
#include "history/LocalIsoTime.h"
#include "history/RunEnd.h"

namespace {

std::string folder;

// The figures a minute adds, as one text line.
std::string MinuteLine(int minute) {
  const BatteryState state = BenchReading(minute);
  char line[128];
  std::snprintf(line, sizeof line, "%d,2026-12-16T12:00:00,%.2f,%.3f,%.2f,%.2f\n", minute,
                *state.Percent, *state.EnergyWh, *state.PowerW, *state.VoltageV);
  return line;
}

void BM_HistoryMinute(benchmark::State& state) {
  const std::string path = folder + "/zellwart.db";
  std::filesystem::remove(path);
  HistoryStore store;
  if (!store.Open(path, true, 0)) {
    state.SkipWithError("open failed");
    return;
  }
  const std::int64_t run = store.BeginRun(1, kBenchNoon, BenchReading(0));
  int minute = 0;
  for (auto _ : state) {
    ++minute;
    if (!store.RecordMinute(run, minute, kBenchNoon + minute * 60, BenchReading(minute))) {
      state.SkipWithError("write failed");
    }
  }
  struct stat wal {};
  ::stat((path + "-wal").c_str(), &wal);
  state.counters["wal_bytes"] = static_cast<double>(wal.st_size);
}

void BM_PlainAppendAndSync(benchmark::State& state) {
  const std::string path = folder + "/plain.txt";
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
  int minute = 0;
  for (auto _ : state) {
    const std::string line = MinuteLine(++minute);
    const ssize_t written = ::write(fd, line.data(), line.size());
    ::fsync(fd);
    if (written != static_cast<ssize_t>(line.size())) state.SkipWithError("write failed");
  }
  ::close(fd);
}

// A history of `years`: a discharge run of two and a half hours every day, a countdown every
// other day, and the day's wear sample. Runs, ends and wear go through the store; the minutes,
// which the store writes one transaction each, go in by the same statements as its own, all in
// one transaction, as only the reading is measured.
std::string HistoryOfYears(int years) {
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

void BM_HistoryReads(benchmark::State& state) {
  HistoryStore store;
  if (!store.Open(HistoryOfYears(static_cast<int>(state.range(0))), false, 0)) {
    return state.SkipWithError("open failed");
  }
  for (auto _ : state) {
    const auto discharges = store.RunsOfMode(1);
    const auto countdowns = store.RunsOfMode(0);
    const auto wear = store.WearSamples();
    const auto minutes = store.MinuteSamples(discharges.back().Id);
    benchmark::DoNotOptimize(countdowns.size() + wear.size() + minutes.size());
  }
}

// The same rows through SQLite alone, every column of each row looked at once.
void BM_SqliteReads(benchmark::State& state) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(HistoryOfYears(static_cast<int>(state.range(0))).c_str(), &db,
                      SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    return state.SkipWithError("open failed");
  }
  const auto look = [](void* rows, int columns, char** values, char**) {
    for (int i = 0; i < columns; ++i) benchmark::DoNotOptimize(values[i]);
    ++*static_cast<long*>(rows);
    return 0;
  };
  for (auto _ : state) {
    long rows = 0;
    sqlite3_exec(db,
                 "SELECT * FROM runs WHERE mode = 1 ORDER BY id;"
                 "SELECT * FROM runs WHERE mode = 0 ORDER BY id;"
                 "SELECT * FROM wear_samples ORDER BY day;"
                 "SELECT * FROM run_minutes WHERE run_id = (SELECT max(id) FROM runs WHERE "
                 "mode = 1) ORDER BY minute;",
                 look, &rows, nullptr);
    benchmark::DoNotOptimize(rows);
  }
  sqlite3_close(db);
}

// The start's mark of the runs that a crash left unfinished: none here, as on most starts.
void BM_MarkUnfinishedRuns(benchmark::State& state) {
  HistoryStore store;
  if (!store.Open(HistoryOfYears(static_cast<int>(state.range(0))), false, 0)) {
    return state.SkipWithError("open failed");
  }
  std::vector<int> modes;
  for (auto _ : state) {
    if (!store.MarkUnfinishedRunsCutOff(modes)) state.SkipWithError("mark failed");
  }
}

BENCHMARK(BM_HistoryMinute)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainAppendAndSync)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SqliteReads)->Arg(1)->Arg(10)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoryReads)->Arg(1)->Arg(10)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarkUnfinishedRuns)->Arg(1)->Arg(10)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("TZ", "UTC", 0);
  char pattern[] = "./zellwart-bench-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  folder = pattern;
  // --write-history PATH YEARS: only writes a history of that many years to PATH, for the
  // start-up's measurement with a large history.
  if (argc == 4 && std::string(argv[1]) == "--write-history") {
    const std::string made = HistoryOfYears(std::atoi(argv[3]));
    const bool ok = !made.empty() && std::filesystem::copy_file(made, argv[2]);
    std::filesystem::remove_all(folder);
    return ok ? 0 : 1;
  }

  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n");
  PrintRatio(reporter, "minute / plain append and sync", "BM_HistoryMinute",
             "BM_PlainAppendAndSync");
  PrintRatio(reporter, "reads 1 year / SQLite alone", "BM_HistoryReads/1", "BM_SqliteReads/1");
  PrintRatio(reporter, "reads 10 years / SQLite alone", "BM_HistoryReads/10", "BM_SqliteReads/10");
  PrintRatio(reporter, "reads 10 years / 1 year", "BM_HistoryReads/10", "BM_HistoryReads/1");
  PrintRatio(reporter, "SQLite alone 10 years / 1 year", "BM_SqliteReads/10", "BM_SqliteReads/1");
  PrintRatio(reporter, "unfinished mark 10 years / 1 year", "BM_MarkUnfinishedRuns/10",
             "BM_MarkUnfinishedRuns/1");
  benchmark::Shutdown();

  std::filesystem::remove_all(folder);
  return 0;
}
