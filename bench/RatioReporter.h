#pragma once

// A console reporter that keeps the real time of each benchmark, so that a benchmark program can
// print its figures as ratios against a baseline measured in the same run.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

// The console table, and the real time of each benchmark for the ratios: the mean when the
// runs are repeated, else the one run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal.
  RatioReporter() : ConsoleReporter(::isatty(1) ? OO_Defaults : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      bool mean = run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean";
      if (mean || (run.run_type == Run::RT_Iteration && run.repetitions <= 1)) {
        seconds[run.run_name.function_name] = run.GetAdjustedRealTime();
        // A benchmark of several sizes also by name and size ("BM_Save/1000").
        if (!run.run_name.args.empty()) {
          seconds[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedRealTime();
        }
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> seconds;
};

inline void PrintRatio(const RatioReporter& reporter, const char* label, const char* measured,
                       const char* baseline) {
  auto a = reporter.seconds.find(measured);
  auto b = reporter.seconds.find(baseline);
  if (a == reporter.seconds.end() || b == reporter.seconds.end() || b->second <= 0) return;
  std::printf("%-32s %6.2f x\n", label, a->second / b->second);
}
