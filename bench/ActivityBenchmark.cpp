// Cost of the load activities: one tick of each, averaged over its period, and a whole
// discharge minute of 60 ticks; next to a baseline of setting as many pixels in plain memory.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "display/ActivityWindow.h"
#include "display/DrawDotRow.h"
#include "display/DrawPixelNoise.h"
#include "display/DrawRandomRectangle.h"
#include "display/DrawVerse.h"
#include "platform/context/Platform.h"
#include "platform/kernel/RandomApi.h"
#include "platform/window/TWindow.h"

namespace {

using Activity = void (*)(const ActivityWindow&, std::int16_t&);
constexpr Activity kActivities[] = {DrawPixelNoise, DrawDotRow, DrawRandomRectangle, DrawVerse};
constexpr const char* kNames[] = {"PixelNoise", "DotRow", "RandomRectangle", "Verse"};

// A window of the main window's client size with its bars' heights, in a folder of its own for
// the scratch file.
class Stage {
 public:
  Stage()
      : platform_({.manualClock = true, .startSeconds = 0, .scriptedUser = true}),
        window_(nullptr, "Bench") {
    std::string pattern = (std::filesystem::temp_directory_path() / "zellwart-bench-XXXXXX");
    folder_ = mkdtemp(pattern.data());
    oldFolder_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
    window_.Attr.Style = WS_POPUP;
    window_.Attr.W = 319;
    window_.Attr.H = 154;
    window_.Create();
    platform_.ProcessMessages();
    Randomize(4711);
  }
  ~Stage() {
    std::filesystem::current_path(oldFolder_);
    std::filesystem::remove_all(folder_);
  }
  ActivityWindow Target() const { return {window_.HWindow, 34, 20}; }

 private:
  Platform platform_;
  TWindow window_;
  std::filesystem::path folder_;
  std::filesystem::path oldFolder_;
};

void BaselinePlainPixels(benchmark::State& state) {
  std::vector<std::uint32_t> pixels(319 * 100);
  std::uint32_t r = 1;
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      r = r * 214013u + 2531011u;
      pixels[(r >> 8) % pixels.size()] = 0;
    }
    benchmark::DoNotOptimize(pixels.data());
  }
}
BENCHMARK(BaselinePlainPixels);

// One tick, with a new period every 60 ticks so that each activity does its usual work.
void OneTick(benchmark::State& state) {
  Stage stage;
  const Activity draw = kActivities[state.range(0)];
  const ActivityWindow target = stage.Target();
  std::int16_t restart = 1;
  int tick = 0;
  for (auto _ : state) {
    if (tick++ % 60 == 0) restart = 1;
    draw(target, restart);
  }
  state.SetLabel(kNames[state.range(0)]);
}
BENCHMARK(OneTick)->DenseRange(0, 3);

// A discharge minute: one period of 60 ticks of one activity.
void Minute(benchmark::State& state) {
  Stage stage;
  const Activity draw = kActivities[state.range(0)];
  const ActivityWindow target = stage.Target();
  for (auto _ : state) {
    std::int16_t restart = 1;
    for (int tick = 0; tick < 60; ++tick) draw(target, restart);
  }
  state.SetLabel(kNames[state.range(0)]);
}
BENCHMARK(Minute)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
