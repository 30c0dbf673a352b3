// Painting the chart window for logs of 1,000, 10,000 and 100,000 entries, and how the time
// grows per tenfold of entries, against the growth that n log n would allow; then the smallest
// and the largest log side by side.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "log/RunLog.h"
#include "log/TPerformanceArray.h"
#include "platform/context/Api.h"
#include "platform/context/Platform.h"
#include "platform/window/TApplication.h"
#include "platform/window/TWindow.h"
#include "state/ProgramState.h"
#include "views/DayNumbering.h"
#include "views/TChartWindow.h"

namespace {

Platform* platform = nullptr;
TApplication* app = nullptr;
TWindow* owner = nullptr;

// Entries of 30 to 229 minutes, not in date order, each on another day of the thirty years
// from 1995 until every day has one, then several a day.
void WriteLog(int count) {
  constexpr int kDays = 10957;
  const std::int32_t first = DayNumbering::DayNumber(1995, 1, 1);
  std::ofstream out("dischrge.txt", std::ios::binary);
  out << count << "\r\n";
  for (int i = 0; i < count; ++i) {
    const std::int32_t day = first + static_cast<std::int32_t>((i * 7919LL) % kDays);
    int year;
    int month;
    DayNumbering::YearAndMonth(day, year, month);
    out << 30 + (i * 37) % 200 << "\r\n";
    char date[32];
    std::snprintf(date, sizeof date, "%02d.%02d.%02d",
                  day - DayNumbering::DayNumber(year, month, 1) + 1, month, year - 1900);
    out << date << "\r\n";
  }
}

void BM_PaintChart(benchmark::State& state) {
  WriteLog(static_cast<int>(state.range(0)));
  app->MakeWindow(new TChartWindow(owner, "bisherige Entladungen", nullptr));
  platform->ProcessMessages();
  if (!ChartWindowHandle) state.SkipWithError("no chart window");
  for (auto _ : state) {
    InvalidateRect(ChartWindowHandle, nullptr, TRUE);
    platform->ProcessMessages();
  }
  SendMessage(ChartWindowHandle, WM_CLOSE, 0, 0);
  platform->ProcessMessages();
}

BENCHMARK(BM_PaintChart)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

class TimeReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (!run.error_occurred && run.run_type == Run::RT_Iteration) {
        seconds[run.run_name.args] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> seconds;
};

void PrintGrowth(const TimeReporter& reporter, int n) {
  auto small = reporter.seconds.find(std::to_string(n));
  auto large = reporter.seconds.find(std::to_string(n * 10));
  if (small == reporter.seconds.end() || large == reporter.seconds.end()) return;
  const double nLogN = 10.0 * std::log(10.0 * n) / std::log(static_cast<double>(n));
  std::printf("%6d -> %6d entries: %6.2f x   (n log n allows %5.2f x)\n", n, n * 10,
              large->second / small->second, nLogN);
}

void PrintSideBySide(const TimeReporter& reporter, int small, int large) {
  auto a = reporter.seconds.find(std::to_string(small));
  auto b = reporter.seconds.find(std::to_string(large));
  if (a == reporter.seconds.end() || b == reporter.seconds.end()) return;
  std::printf("\nOne paint: %d entries %.3f ms, %d entries %.3f ms (%.2f x)\n", small, a->second,
              large, b->second, b->second / a->second);
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const std::filesystem::path oldFolder = std::filesystem::current_path();
  char pattern[] = "/tmp/zellwart-bench-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  std::filesystem::current_path(pattern);
  setenv("XDG_CONFIG_HOME", pattern, 1);

  int status = 0;
  {
    Platform context({.manualClock = true, .startSeconds = 1797422400, .scriptedUser = true});
    platform = &context;
    // Only what the chart reads: the folder of the logs, the mode and the log; no settings, no
    // history, no main window of the program.
    auto mainApp = std::make_unique<TApplication>("Zellwart", nullptr, nullptr, "", SW_SHOWNORMAL);
    app = mainApp.get();
    ProgramDir = std::string(pattern) + "/";
    CurrentMode = Discharge;
    RunLog = std::make_unique<TPerformanceArray>(10, 0, 10);
    app->MainWindow = new TWindow(nullptr, "Zellwart");
    owner = app->MakeWindow(app->MainWindow);
    if (!owner) status = 1;
    if (status == 0) {
      benchmark::Initialize(&argc, argv);
      TimeReporter reporter;
      benchmark::RunSpecifiedBenchmarks(&reporter);
      std::printf("\nGrowth of the paint time per tenfold of entries:\n");
      PrintGrowth(reporter, 1000);
      PrintGrowth(reporter, 10000);
      PrintSideBySide(reporter, 1000, 100000);
      benchmark::Shutdown();
    }
    mainApp.reset();
    RunLog.reset();
  }
  std::filesystem::current_path(oldFolder);
  std::filesystem::remove_all(pattern);
  return status;
}
