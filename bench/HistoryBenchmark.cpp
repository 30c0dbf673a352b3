// A minute's history write (one transaction in WAL mode, synced in full) against a plain append
// and sync of the same figures to a file, measured in the same run. The ratio follows the table.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "RatioReporter.h"
#include "history/HistoryStore.h"

namespace {

constexpr std::int64_t kNoon = 1797422400;

std::string folder;

BatteryState Reading(int minute) {
  BatteryState state;
  state.Present = true;
  state.Percent = 90.0 - minute * 0.01;
  state.EnergyWh = 45.0 - minute * 0.005;
  state.PowerW = 11.5;
  state.VoltageV = 12.3;
  return state;
}

// The figures a minute adds, as one text line.
std::string MinuteLine(int minute) {
  const BatteryState state = Reading(minute);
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
  const std::int64_t run = store.BeginRun(1, kNoon, Reading(0));
  int minute = 0;
  for (auto _ : state) {
    ++minute;
    if (!store.RecordMinute(run, minute, kNoon + minute * 60, Reading(minute))) {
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

BENCHMARK(BM_HistoryMinute)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainAppendAndSync)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("TZ", "UTC", 0);
  char pattern[] = "./zellwart-bench-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  folder = pattern;

  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n");
  PrintRatio(reporter, "minute / plain append and sync", "BM_HistoryMinute",
             "BM_PlainAppendAndSync");
  benchmark::Shutdown();

  std::filesystem::remove_all(folder);
  return 0;
}
