// Opening the log list (loading the log file and filling the sorted list) for logs of 1,000,
// 10,000 and 100,000 entries. The growth per tenfold is printed beside what n log n allows.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "BenchData.h"
#include "log/LogFile.h"
#include "log/RunLog.h"
#include "log/TPerformanceRecord.h"
#include "platform/context/Platform.h"
#include "platform/dialog/TListBox.h"
#include "platform/kernel/WinConstants.h"
#include "platform/testing/DialogDriver.h"
#include "state/ProgramState.h"
#include "views/TListDialog.h"

namespace {

// Holds the absolute path of the scratch folder, which main sets before any benchmark runs.
std::string folder;

void WriteLog(int count) {
  FillBenchRunLog(count);
  SaveLogFile((folder + "/countdwn.txt").c_str(), -1);
}

void BM_OpenListDialog(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  WriteLog(count);
  TListDialog* dialog = nullptr;
  // The hook runs once the dialog goes modal. It checks that the list holds one line per entry,
  // then clicks Cancel so that Execute returns. It reads dialog by reference, so each call sees
  // that iteration's new dialog.
  Platform::Current().SetModalHook([&](HWND window) {
    if (dialog->ListBox->GetCount() != count) state.SkipWithError("wrong line count");
    DialogDriver::Click(window, IDCANCEL);
  });
  for (auto _ : state) {
    dialog = new TListDialog(nullptr, "LISTDIALOG", "bisherige Countdowns", nullptr);
    dialog->Execute();
    delete dialog;
    // Disposing the closed widgets is left out of the timing, so only opening and filling the list
    // is counted.
    state.PauseTiming();
    Platform::Current().DisposeClosedWidgets();
    state.ResumeTiming();
  }
}

// MinTime and UseRealTime become part of each run's name, and main looks the runs up by those full
// names. If either one changes, the growth rows are skipped without any message.
BENCHMARK(BM_OpenListDialog)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseRealTime()
    ->MinTime(2.0)
    ->Unit(benchmark::kMillisecond);

class GrowthReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    // Stores each run's adjusted real time under its full name, then prints the run as usual.
    for (const Run& run : runs) times[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  Platform platform({.manualClock = true, .startSeconds = 1797422400, .scriptedUser = true});

  char pattern[] = "./zellwart-bench-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  // The path is made absolute because ProgramDir is built from it.
  folder = std::filesystem::absolute(pattern).string();
  ProgramDir = folder + "/";
  CurrentMode = Countdown;

  benchmark::Initialize(&argc, argv);
  GrowthReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n%-22s %8s %16s\n", "entries", "growth", "n log n growth");
  for (int n : {1000, 10000}) {
    auto small =
        reporter.times.find("BM_OpenListDialog/" + std::to_string(n) + "/min_time:2.000/real_time");
    auto large = reporter.times.find("BM_OpenListDialog/" + std::to_string(10 * n) +
                                     "/min_time:2.000/real_time");
    if (small == reporter.times.end() || large == reporter.times.end()) continue;
    // Gives 10·ln(10n)/ln(n): for n = 1000 this is 10·4/3 ≈ 13.33, and for n = 10000 it is 10·5/4
    // = 12.5.
    double allowed = 10.0 * std::log(10.0 * n) / std::log(static_cast<double>(n));
    std::printf("%7d -> %-11d %7.2f x %15.2f x\n", n, 10 * n, large->second / small->second,
                allowed);
  }
  benchmark::Shutdown();

  // Frees the entries that FillBenchRunLog made before the folder is removed.
  RunLog.reset();
  std::filesystem::remove_all(folder);
  return 0;
}
