// A stand-in battery of 48 Wh drained at a known 12 W from full until the program cuts the
// run off at its critical level: the capacity the run measured is the stand-in's own.

#include <gtest/gtest.h>

#include <vector>

#include "history/History.h"
#include "history/HistoryStore.h"
#include "platform/battery/BatteryApi.h"
#include "state/ProgramState.h"
#include "support/BatteryReading.h"
#include "support/RunFixture.h"

namespace {

constexpr double kFullWh = 48;
constexpr double kWatts = 12;

// The stand-in after that many minutes: its energy falls by the power drawn, and it is
// critical at 5 %, as the kernel's figures would make it.
BatteryState Drained(int minute) {
  const double energy = kFullWh - kWatts * minute / 60;
  BatteryState state = LaptopBattery(false)
                           .Full(kFullWh)
                           .Design(50)
                           .Energy(energy)
                           .Percent(energy / kFullWh * 100)
                           .Power(kWatts);
  if (energy <= kFullWh * 0.05) state.Warning = BatteryWarning::Critical;
  return state;
}

class MeasuredCapacityTest : public RunFixture {
 protected:
  ~MeasuredCapacityTest() override { CloseHistory(); }
};

TEST_F(MeasuredCapacityTest, ARunFromFullToTheCutOffMeasuresTheStandInsCapacity) {
  SetBatteryOverride(Drained(0));
  StartIn(Discharge);
  StartRun();
  int minute = 0;
  while (IsRunning() && minute < 300) {
    platform.AdvanceSeconds(60);
    ReadBattery(Drained(++minute));
  }
  ASSERT_TRUE(IsIdle()) << minute;
  CloseHistory();
  HistoryStore store;
  ASSERT_TRUE(store.Open(folder.File("zellwart.db"), false, 0));
  const std::vector<HistoryRun> runs = store.RunsOfMode(Discharge);
  ASSERT_EQ(runs.size(), 1u);
  ASSERT_TRUE(runs[0].MeasuredCapacityWh) << runs[0].Minutes;
  EXPECT_NEAR(*runs[0].MeasuredCapacityWh, kFullWh, kFullWh * 0.02);
}

}  // namespace
