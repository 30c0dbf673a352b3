// What the remaining time costs the program each minute: one reading fed to the estimator (with
// twenty earlier runs as history) against making the status bar's text of the same reading,
// which the program does anyway. And the history's twenty runs learnt after a run ends.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "RatioReporter.h"
#include "estimate/RemainingTime.h"
#include "power/BatteryText.h"

namespace {

constexpr std::int64_t kNoon = 1797422400;
constexpr int kRunMinutes = 300;

BatteryState Reading(int minute) {
  BatteryState state;
  state.Present = true;
  state.Status = BatteryStatus::Discharging;
  state.EnergyFullWh = 50;
  state.EnergyWh = 50 - (minute % kRunMinutes) * 50.0 / kRunMinutes;
  state.Percent = 100 * *state.EnergyWh / 50;
  state.PowerW = 10 + minute % 7;
  state.ReadAt = kNoon + minute * 60;
  return state;
}

std::vector<std::vector<DischargeProfile::Sample>> EarlierRuns() {
  std::vector<std::vector<DischargeProfile::Sample>> runs(20);
  for (std::size_t run = 0; run < runs.size(); ++run) {
    for (int minute = 0; minute <= kRunMinutes; ++minute) {
      runs[run].push_back({double(minute), 100.0 - minute * (90.0 + run) / kRunMinutes});
    }
  }
  return runs;
}

DischargeProfile Learn(const std::vector<std::vector<DischargeProfile::Sample>>& runs) {
  DischargeProfile profile;
  for (const auto& run : runs) profile.AddRun(run);
  return profile;
}

void BM_EstimatorMinute(benchmark::State& state) {
  RemainingTime estimator(Learn(EarlierRuns()));
  int minute = 0;
  for (auto _ : state) {
    // A new run every kRunMinutes: the mains comes and goes between them.
    BatteryState reading = Reading(minute);
    if (minute % kRunMinutes == 0) {
      reading.OnMains = true;
      estimator.Feed(reading, kNoon + minute * 60 - 30);
      reading.OnMains = false;
    }
    estimator.Feed(reading, kNoon + minute * 60);
    benchmark::DoNotOptimize(estimator.Shown());
    ++minute;
  }
}

void BM_StatusText(benchmark::State& state) {
  int minute = 0;
  const RemainingEstimate left{EstimateKind::ToEmpty, 192};
  for (auto _ : state) benchmark::DoNotOptimize(BatteryStatusText(Reading(minute++), left));
}

void BM_LearnTwentyRuns(benchmark::State& state) {
  const auto runs = EarlierRuns();
  for (auto _ : state) benchmark::DoNotOptimize(Learn(runs).Runs());
}

BENCHMARK(BM_EstimatorMinute);
BENCHMARK(BM_StatusText);
BENCHMARK(BM_LearnTwentyRuns);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n");
  PrintRatio(reporter, "estimate / status bar text", "BM_EstimatorMinute", "BM_StatusText");
  PrintRatio(reporter, "learn 20 runs / status bar text", "BM_LearnTwentyRuns", "BM_StatusText");
  benchmark::Shutdown();
  return 0;
}
