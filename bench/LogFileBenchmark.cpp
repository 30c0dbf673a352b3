// Loading and saving a log of 100,000 entries, against a plain read (in one piece, and line by
// line) and a plain write with sync of the same bytes, measured in the same run. The ratios
// follow the table.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "BenchData.h"
#include "RatioReporter.h"
#include "log/LogFile.h"
#include "log/RunLog.h"
#include "log/TPerformanceRecord.h"
#include "platform/context/Platform.h"
#include "platform/file/AtomicFile.h"

namespace {

constexpr int EntryCount = 100000;

std::string folder;
std::string logPath;
std::string plainPath;
std::string logBytes;

void BM_LoadLogFile(benchmark::State& state) {
  for (auto _ : state) {
    if (LoadLogFile(logPath.c_str()) != 1) state.SkipWithError("load failed");
  }
  // Later benchmarks save what is loaded.
  if (RunLog->GetItemsInContainer() != EntryCount + 1) state.SkipWithError("wrong count");
}

// The whole file into a new buffer, as any reader of a whole file needs one.
void ReadInOnePiece(benchmark::State& state) {
  std::string bytes;
  int fd = ::open(logPath.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat info {};
  ::fstat(fd, &info);
  bytes.resize(static_cast<size_t>(info.st_size));
  ssize_t got = ::read(fd, bytes.data(), bytes.size());
  ::close(fd);
  if (got != info.st_size) state.SkipWithError("read failed");
  benchmark::DoNotOptimize(bytes.data());
}

void BM_PlainRead(benchmark::State& state) {
  for (auto _ : state) {
    ReadInOnePiece(state);
  }
}

// What a plain reader of a text log does: the file line by line.
void BM_PlainReadLines(benchmark::State& state) {
  for (auto _ : state) {
    std::ifstream in(logPath, std::ios::binary);
    std::string line;
    size_t lines = 0;
    while (std::getline(in, line)) ++lines;
    if (lines != 2 * (EntryCount + 1) + 1) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(lines);
  }
}

// The same two from the disk rather than from the page cache, as at the program's start.
void DropFromCache(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
  ::close(fd);
}

void BM_LoadLogFileCold(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    DropFromCache(logPath);
    state.ResumeTiming();
    if (LoadLogFile(logPath.c_str()) != 1) state.SkipWithError("load failed");
  }
}

void BM_PlainReadCold(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    DropFromCache(logPath);
    state.ResumeTiming();
    ReadInOnePiece(state);
  }
}

void BM_SaveLogFile(benchmark::State& state) {
  for (auto _ : state) {
    if (SaveLogFile(logPath.c_str(), 42) != 1) state.SkipWithError("save failed");
  }
}

void BM_PlainWriteAndSync(benchmark::State& state) {
  for (auto _ : state) {
    int fd = ::open(plainPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ssize_t written = ::write(fd, logBytes.data(), logBytes.size());
    ::fsync(fd);
    ::close(fd);
    if (written != static_cast<ssize_t>(logBytes.size())) state.SkipWithError("write failed");
  }
}

// The save's way of replacing a file, on its own: the same bytes, already formatted.
void BM_WriteFileAtomically(benchmark::State& state) {
  for (auto _ : state) {
    if (!WriteFileAtomically(plainPath, logBytes)) state.SkipWithError("write failed");
  }
}

BENCHMARK(BM_LoadLogFile)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRead)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainReadLines)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLogFileCold)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainReadCold)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveLogFile)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWriteAndSync)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFileAtomically)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  Platform platform({.manualClock = true, .startSeconds = 1797422400, .scriptedUser = true});

  char pattern[] = "./zellwart-bench-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  folder = pattern;
  logPath = folder + "/dischrge.txt";
  plainPath = folder + "/plain.txt";
  FillBenchRunLog(EntryCount);
  // The file as the program writes it during a run: the log and the running entry.
  if (SaveLogFile(logPath.c_str(), 42) != 1 || !ReadWholeFile(logPath, logBytes)) return 1;

  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n%d entries, %zu bytes\n", EntryCount + 1, logBytes.size());
  PrintRatio(reporter, "load / plain read", "BM_LoadLogFile", "BM_PlainRead");
  PrintRatio(reporter, "load / plain read line by line", "BM_LoadLogFile", "BM_PlainReadLines");
  PrintRatio(reporter, "load / plain read, from the disk", "BM_LoadLogFileCold",
             "BM_PlainReadCold");
  PrintRatio(reporter, "save / plain write and sync", "BM_SaveLogFile", "BM_PlainWriteAndSync");
  benchmark::Shutdown();

  RunLog.reset();
  std::filesystem::remove_all(folder);
  return 0;
}
