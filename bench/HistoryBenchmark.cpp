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
#include "BenchHistory.h"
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

void BM_HistoryReads(benchmark::State& state) {
  HistoryStore store;
  if (!store.Open(BenchHistoryOfYears(folder, static_cast<int>(state.range(0))), false, 0)) {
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
  if (sqlite3_open_v2(BenchHistoryOfYears(folder, static_cast<int>(state.range(0))).c_str(), &db,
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
  if (!store.Open(BenchHistoryOfYears(folder, static_cast<int>(state.range(0))), false, 0)) {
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
    const std::string made = BenchHistoryOfYears(folder, std::atoi(argv[3]));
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
