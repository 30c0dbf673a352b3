// The whole minute record (the log with its backup, and the history's minute) at 10, 1,000 and
// 100,000 log entries, against a plain write and sync of the same log bytes; and the log's save
// alone at 100,000 and 1,000,000 entries against the same baseline. The ratios, and the save's
// growth per tenfold, follow the table.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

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
        !store.RecordMinute(run, minute, kBenchNoon + minute * 60, BenchReading(minute))) {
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
  for (auto _ : state) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    ::fsync(fd);
    ::close(fd);
    if (written != static_cast<ssize_t>(bytes.size())) state.SkipWithError("write failed");
  }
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
  benchmark::Shutdown();

  RunLog.reset();
  std::filesystem::remove_all(folder);
  return 0;
}
