// The whole minute record (the log with its backup, and the history's minute with the run's
// load figures) at 10, 1,000 and 100,000 log entries, against a plain write and sync of the same
// log bytes; and the log's save alone at 100,000 and 1,000,000 entries against the same
// baseline. The ratios, and the save's growth per tenfold, follow the table. Then at 1,000
// entries the record and its baseline in interleaved pairs (so that a busy moment of the machine
// falls on both), with the load figures in the minute's transaction and, beside it, written as a
// transaction of their own (two syncs of the database a minute): medians of the pairs' ratios.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchData.h"
#include "RatioReporter.h"
#include "history/HistoryStore.h"
#include "log/LogFile.h"
#include "log/RunLog.h"
#include "log/TPerformanceRecord.h"
#include "platform/context/Platform.h"
#include "platform/file/AtomicFile.h"

namespace {

std::string folder;

// RunLog with count entries, and the bytes its minute record writes.
const std::string& FillRunLog(int count) {
  static std::map<int, std::string> bytes;
  FillBenchRunLog(count);
  std::string& text = bytes[count];
  if (text.empty()) {
    const std::string path = folder + "/measure.txt";
    SaveLogFile(path.c_str(), 42);
    ReadWholeFile(path, text);
  }
  return text;
}

// The load figures of a steady-load run as the main window hands them to the history.
RunLoad BenchLoad(int minute) {
  RunLoad load;
  load.Kind = LoadKind::Steady;
  load.TargetW = 10;
  load.EnergyUsedWh = minute * 10.0 / 60;
  load.MeasuredPowerW = 10.1;
  load.MinuteDeviationW = 0.12;
  return load;
}

void WriteAndSync(const std::string& path, const std::string& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const ssize_t written = ::write(fd, bytes.data(), bytes.size());
  ::fsync(fd);
  ::close(fd);
  if (written != static_cast<ssize_t>(bytes.size())) std::fprintf(stderr, "write failed\n");
}

void BM_MinuteRecord(benchmark::State& state) {
  FillRunLog(static_cast<int>(state.range(0)));
  const std::string log = folder + "/dischrge.txt";
  const std::string backup = folder + "/dischrge.bak";
  const std::string db = folder + "/zellwart.db";
  std::filesystem::remove(db);
  HistoryStore store;
  if (!store.Open(db, true, 0)) return state.SkipWithError("open failed");
  const std::int64_t run = store.BeginRun(1, kBenchNoon, BenchReading(0));
  SaveLogFile(log.c_str(), 0, backup.c_str());
  int minute = 0;
  for (auto _ : state) {
    ++minute;
    if (SaveLogFile(log.c_str(), 42, backup.c_str()) != 1 ||
        !store.RecordMinute(run, minute, kBenchNoon + minute * 60, BenchReading(minute), 200,
                            BenchLoad(minute))) {
      state.SkipWithError("record failed");
    }
  }
}

void BM_SaveLogFile(benchmark::State& state) {
  FillRunLog(static_cast<int>(state.range(0)));
  const std::string log = folder + "/dischrge.txt";
  for (auto _ : state) {
    if (SaveLogFile(log.c_str(), 42) != 1) state.SkipWithError("save failed");
  }
}

void BM_WriteAndSync(benchmark::State& state) {
  const std::string& bytes = FillRunLog(static_cast<int>(state.range(0)));
  const std::string path = folder + "/plain.txt";
  for (auto _ : state) WriteAndSync(path, bytes);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// The record at 1,000 entries in turn with its baseline, and with the load figures committed
// apart as the program once did: each record's time over the baseline just before it.
void InterleavedPairs(int pairs) {
  const std::string& bytes = FillRunLog(1000);
  const std::string log = folder + "/pairs.txt";
  const std::string backup = folder + "/pairs.bak";
  const std::string plain = folder + "/pairs-plain.txt";
  const std::string db = folder + "/pairs.db";
  std::filesystem::remove(db);
  HistoryStore store;
  if (!store.Open(db, true, 0)) return;
  const std::int64_t run = store.BeginRun(1, kBenchNoon, BenchReading(0));
  SaveLogFile(log.c_str(), 0, backup.c_str());
  using Clock = std::chrono::steady_clock;
  const auto time = [](auto&& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  std::vector<double> together, apart, base;
  int minute = 0;
  // One pair: the baseline, then the record, with the load figures in the minute's transaction
  // or apart; the record's time over the baseline's.
  const auto pair = [&](bool loadApart) {
    const double plainTime = time([&] { WriteAndSync(plain, bytes); });
    base.push_back(plainTime);
    ++minute;
    const double record = time([&] {
      SaveLogFile(log.c_str(), 42, backup.c_str());
      const std::optional<RunLoad> load =
          loadApart ? std::nullopt : std::optional<RunLoad>(BenchLoad(minute));
      store.RecordMinute(run, minute, kBenchNoon + minute * 60, BenchReading(minute), 200, load);
      if (loadApart) store.RecordLoad(run, BenchLoad(minute));
    });
    return record / plainTime;
  };
  for (int i = 0; i < pairs; ++i) {
    together.push_back(pair(false));
    apart.push_back(pair(true));
  }
  std::printf("write and sync 1000, interleaved, median  %10.3f ms\n", Median(base) * 1e3);
  std::printf("minute record 1000 / write and sync, interleaved pairs  %8.2f x\n",
              Median(together));
  std::printf(
      "minute record 1000, load figures apart / write and sync, interleaved pairs  %8.2f x\n",
      Median(apart));
}

// Measured in turn, so that a busy moment of the machine falls on both sides alike.
BENCHMARK(BM_WriteAndSync)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MinuteRecord)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(100000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveLogFile)->Arg(100000)->Arg(1000000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("TZ", "UTC", 0);
  Platform platform({.manualClock = true, .startSeconds = kBenchNoon, .scriptedUser = true});
  char pattern[] = "./zellwart-bench-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  folder = pattern;

  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n");
  for (const char* entries : {"10", "1000", "100000"}) {
    const std::string label = std::string("minute record ") + entries + " / write and sync";
    PrintRatio(reporter, label.c_str(), (std::string("BM_MinuteRecord/") + entries).c_str(),
               (std::string("BM_WriteAndSync/") + entries).c_str());
  }
  for (const char* entries : {"100000", "1000000"}) {
    const std::string label = std::string("save ") + entries + " / write and sync";
    PrintRatio(reporter, label.c_str(), (std::string("BM_SaveLogFile/") + entries).c_str(),
               (std::string("BM_WriteAndSync/") + entries).c_str());
  }
  PrintRatio(reporter, "save 1000000 / save 100000", "BM_SaveLogFile/1000000",
             "BM_SaveLogFile/100000");
  InterleavedPairs(101);
  benchmark::Shutdown();

  RunLog.reset();
  std::filesystem::remove_all(folder);
  return 0;
}
