// Feeds arbitrary bytes to LoadLogFile. Whatever it reads must write back and read again to
// the same entries.

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "log/LogFile.h"
#include "log/RunLog.h"
#include "platform/file/AtomicFile.h"

namespace {

// Made once in LLVMFuzzerInitialize; it holds both files of every input and is removed at exit.
std::string folder;

struct Entry {
  std::int16_t minutes;
  LogDate date;
  bool operator==(const Entry& other) const {
    return minutes == other.minutes && date.Day == other.date.Day &&
           date.Month == other.date.Month && date.Year == other.date.Year;
  }
};

std::vector<Entry> Entries() {
  std::vector<Entry> entries;
  // Snapshots the global RunLog so that two loads can be compared entry by entry.
  for (int i = 0; i < RunLog->GetItemsInContainer(); ++i) {
    Entry e{};
    RunLog->GetRecord(i, e.minutes, e.date);
    entries.push_back(e);
  }
  return entries;
}

void Fail(const char* what) {
  std::fprintf(stderr, "LoadLogFileFuzzer: %s\n", what);
  std::abort();
}

void RemoveFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Memory-backed when possible, so that the syncs of every save cost nothing.
  char pattern[] = "/dev/shm/zellwart-fuzz-XXXXXX";
  char fallback[] = "/tmp/zellwart-fuzz-XXXXXX";
  const char* made = mkdtemp(pattern);
  if (!made) made = mkdtemp(fallback);
  if (!made) Fail("cannot make a folder");
  folder = made;
  // RunLog must exist before the first LoadLogFile.
  RunLog = std::make_unique<TPerformanceArray>(10, 0, 10);
  atexit(RemoveFolder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string input = folder + "/input.txt";
  const std::string again = folder + "/again.txt";
  if (!WriteFileAtomically(input, std::string_view(reinterpret_cast<const char*>(data), size))) {
    Fail("cannot write the input");
  }

  std::int16_t result = LoadLogFile(input.c_str());
  if (result != 1 && result != -3) Fail("unexpected result");
  // Taken even when the load gave -3, so whatever was read then must also save and load back the
  // same.
  std::vector<Entry> loaded = Entries();

  // A save of what was loaded must succeed and must load with result 1. A different result or
  // different entries aborts, which the fuzzer reports as a crash.
  if (SaveLogFile(again.c_str(), -1) != 1) Fail("cannot save what was loaded");
  if (LoadLogFile(again.c_str()) != 1) Fail("a saved log does not load");
  if (Entries() != loaded) Fail("a saved log loads differently");
  return 0;
}
