#include "history/RuntimeAtLoad.h"

#include <gtest/gtest.h>

namespace {

LoggedRun Logged(const HistoryRun& run) {
  LoggedRun logged;
  logged.Mode = 1;
  logged.Run = run;
  return logged;
}

HistoryRun Steady(double usedWh, double percentStart, double percentEnd, double targetW) {
  HistoryRun run;
  run.Load.Kind = LoadKind::Steady;
  run.Load.TargetW = targetW;
  run.Load.EnergyUsedWh = usedWh;
  run.Load.MeasuredPowerW = targetW;
  run.PercentStart = percentStart;
  run.PercentEnd = percentEnd;
  run.EnergyFullWh = 50;
  return run;
}

TEST(RuntimeAtLoad, ScalesEachSteadyRunToTheWholeChargeAtTheTargetAsSet) {
  // 20 Wh from 90 % to 50 %: 50 Wh at full charge, 300 minutes at 10 W. 9 Wh from 80 % to
  // 60 %: 45 Wh, 270 minutes. A run that used less than a percent counts with the battery's
  // own 50 Wh: 300 minutes. Their mean: 290 minutes.
  const std::vector<LoggedRun> runs = {Logged(Steady(20, 90, 50, 10)),
                                       Logged(Steady(9, 80, 60, 14)),
                                       Logged(Steady(0.1, 80, 79.5, 10))};
  const RuntimeAtLoad runtime = ComputeRuntimeAtLoad(runs, 10);
  ASSERT_TRUE(runtime.AtTargetMinutes);
  EXPECT_NEAR(*runtime.AtTargetMinutes, 290, 1e-9);
  // At 5 W a full battery lasts twice as long.
  EXPECT_NEAR(*ComputeRuntimeAtLoad(runs, 5).AtTargetMinutes, 580, 1e-9);
}

TEST(RuntimeAtLoad, TakesEveryRunWithEnergyFiguresAtItsOwnLoad) {
  HistoryRun pictures;
  pictures.Load.Kind = LoadKind::Pictures;
  pictures.EnergyFullWh = 40;
  pictures.Load.MeasuredPowerW = 8;  // 300 minutes
  HistoryRun older;                  // before the readings were summed: the minute samples' mean
  older.EnergyFullWh = 45;
  older.AveragePowerW = 5;  // 540 minutes
  HistoryRun unknown;       // no energy figures: left out
  unknown.AveragePowerW = 5;
  const RuntimeAtLoad runtime =
      ComputeRuntimeAtLoad({Logged(pictures), Logged(older), Logged(unknown), LoggedRun{}}, 10);
  EXPECT_FALSE(runtime.AtTargetMinutes);
  ASSERT_TRUE(runtime.AtOwnLoadMinutes);
  EXPECT_NEAR(*runtime.AtOwnLoadMinutes, 420, 1e-9);
}

}  // namespace
