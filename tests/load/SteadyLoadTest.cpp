#include <gtest/gtest.h>

#include <string>

#include "history/HistoryStore.h"
#include "load/SteadyLoadRun.h"
#include "platform/battery/BatteryApi.h"
#include "platform/context/Api.h"
#include "platform/context/PlatformCore.h"
#include "platform/inhibit/InhibitApi.h"
#include "platform/load/LoadApi.h"
#include "power/BatteryOptions.h"
#include "support/BatteryReading.h"
#include "support/RunFixture.h"
#include "ui/TStatusBar.h"
#include "views/TChartWindow.h"
#include "views/TPointArray.h"

namespace {

// A discharge run on a laptop whose battery power follows the load the program asks for:
// idle power plus 12 W at every core busy.
class SteadyLoadTest : public RunFixture {
 protected:
  void StartWith(const char* steady, double idleW) {
    WritePrivateProfileString("Battery", "SteadyLoad", steady, "zellwart.ini");
    WriteBattery("LoadWatts", "10");
    idleW_ = idleW;
    Read();
    AnswerMessageBoxes(IDYES);
    StartIn(Discharge);
    StartRun();
  }

  // The battery's reading of this second; a power beyond reason or none where the test says.
  void Read() {
    const double powerW = idleW_ + 12 * GetLoadDuty();
    SetBatteryOverride(BatteryReading()
                           .OnMains(onMains_)
                           .Percent(80)
                           .Energy(40)
                           .Full(50)
                           .Power(power_ ? std::optional<double>(*power_ * powerW) : std::nullopt)
                           .ReadAt(platform.GetClock().Seconds()));
  }

  void RunFor(int seconds) {
    for (int i = 0; i < seconds; ++i) {
      platform.AdvanceSeconds(1);
      Read();
    }
  }

  HistoryRun OnlyRun() {
    HistoryStore store;
    EXPECT_TRUE(store.Open(folder.File("zellwart.db"), false, 0));
    const std::vector<HistoryRun> runs = store.RunsOfMode(Discharge);
    EXPECT_EQ(runs.size(), 1u);
    return runs.empty() ? HistoryRun{} : runs.front();
  }

  double idleW_ = 4;
  bool onMains_ = false;
  // The factor of the reported power to the real one; none for a reading without power.
  std::optional<double> power_ = 1;
};

TEST_F(SteadyLoadTest, HoldsTheTargetWhileThePicturesGoOnAndEndsWithTheRun) {
  StartWith("1", 4);
  EXPECT_TRUE(KeepingAwake());
  const std::int16_t firstActivity = Main()->GetActivityIndex();
  RunFor(5 * 60);
  EXPECT_NEAR(GetLoadDuty(), 0.5, 0.05);
  EXPECT_EQ(Main()->GetActivityIndex(), (firstActivity + 5) % 4);
  EXPECT_EQ(Main()->GetStatusBar()->State().find("nicht erreichbar"), std::string::npos);

  Command(122);
  EXPECT_EQ(GetLoadDuty(), 0);
  EXPECT_FALSE(KeepingAwake());
  const HistoryRun run = OnlyRun();
  EXPECT_EQ(run.Load.Kind, LoadKind::Steady);
  EXPECT_EQ(run.Load.TargetW, 10);
  // Five minutes at close to 10 W, the first of them lower while the load grows.
  ASSERT_TRUE(run.Load.EnergyUsedWh && run.Load.MeasuredPowerW);
  EXPECT_NEAR(*run.Load.EnergyUsedWh, 10.0 * 5 / 60, 0.1);
  EXPECT_NEAR(*run.Load.MeasuredPowerW, 10, 1);
  ASSERT_TRUE(run.Load.MinuteDeviationW);
  EXPECT_LT(*run.Load.MinuteDeviationW, 0.3);
}

TEST_F(SteadyLoadTest, TellsInTheStatusBarWhenTheIdlePowerIsAboveTheTarget) {
  StartWith("1", 13);
  RunFor(2 * 60);
  EXPECT_EQ(GetLoadDuty(), 0);
  const std::string state = Main()->GetStatusBar()->State();
  EXPECT_NE(state.find("10 W nicht erreichbar"), std::string::npos) << state;
  Command(122);
  EXPECT_EQ(Main()->GetStatusBar()->State().find("nicht erreichbar"), std::string::npos);
}

TEST_F(SteadyLoadTest, RestsWhileTheMainsPowerTheMachine) {
  StartWith("1", 4);
  RunFor(60);
  ASSERT_GT(GetLoadDuty(), 0);
  // The run goes on (no automatic stop), the load does not: the mains power the machine.
  onMains_ = true;
  RunFor(2);
  EXPECT_TRUE(IsRunning());
  EXPECT_EQ(GetLoadDuty(), 0);
  onMains_ = false;
  RunFor(5);
  EXPECT_GT(GetLoadDuty(), 0);
}

// A power reading beyond reason (a broken driver's 5·10⁸ W) is no reading, as none is: after ten
// seconds without one the load rests and says so, and it comes back with the next true
// reading. The run's figures hold only the true readings.
TEST_F(SteadyLoadTest, RestsAndSaysSoWithoutAPowerReading) {
  for (const bool absurd : {true, false}) {
    SCOPED_TRACE(absurd ? "absurd" : "none");
    if (absurd) {
      StartWith("1", 4);
    } else {
      StartRun();
    }
    RunFor(2 * 60);
    ASSERT_GT(GetLoadDuty(), 0);
    // The tick after this second still finds its good reading; ten seconds on, none came.
    power_ = absurd ? std::optional<double>(1e8) : std::nullopt;
    RunFor(10);
    EXPECT_GT(GetLoadDuty(), 0);
    RunFor(1);
    EXPECT_EQ(GetLoadDuty(), 0);
    std::string state = Main()->GetStatusBar()->State();
    EXPECT_NE(state.find("Leistung unbekannt, Last ruht"), std::string::npos) << state;
    EXPECT_EQ(state.find("000000"), std::string::npos) << state;
    power_ = 1;
    RunFor(60);
    EXPECT_GT(GetLoadDuty(), 0);
    state = Main()->GetStatusBar()->State();
    EXPECT_EQ(state.find("Leistung unbekannt"), std::string::npos) << state;
    Command(122);
  }
  HistoryStore store;
  ASSERT_TRUE(store.Open(folder.File("zellwart.db"), false, 0));
  for (const HistoryRun& run : store.RunsOfMode(Discharge)) {
    ASSERT_TRUE(run.Load.EnergyUsedWh && run.Load.MeasuredPowerW);
    EXPECT_LT(*run.Load.MeasuredPowerW, 11);
    EXPECT_LT(*run.Load.EnergyUsedWh, 1);
  }
}

TEST_F(SteadyLoadTest, WithTheOptionOffTheRunIsThePicturesAlone) {
  StartWith("0", 7);
  EXPECT_FALSE(KeepingAwake());
  RunFor(3 * 60);
  EXPECT_EQ(GetLoadDuty(), 0);
  Command(122);
  const HistoryRun run = OnlyRun();
  EXPECT_EQ(run.Load.Kind, LoadKind::Pictures);
  EXPECT_FALSE(run.Load.TargetW);
  EXPECT_NEAR(*run.Load.EnergyUsedWh, 7.0 * 3 / 60, 1e-6);
  EXPECT_NEAR(*run.Load.MeasuredPowerW, 7, 1e-6);
}

TEST_F(SteadyLoadTest, AQuitInTheMiddleOfARunEndsTheLoad) {
  StartWith("1", 4);
  RunFor(60);
  EXPECT_GT(GetLoadDuty(), 0);
  app.reset();
  EXPECT_EQ(GetLoadDuty(), 0);
  EXPECT_FALSE(KeepingAwake());
}

}  // namespace

namespace {

TEST_F(SteadyLoadTest, TheChartCanShowTheSteadyLoadRunsAlone) {
  StartWith("1", 4);
  RunFor(2 * 60);
  Command(122);
  // The next run with the pictures.
  SteadyLoad = 0;
  StartRun();
  RunFor(2 * 60);
  Command(122);

  Command(132);
  auto* chart = dynamic_cast<TChartWindow*>(platform.Core().Find(ChartWindowHandle));
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->GetPoints().GetItemsInContainer(), 2);
  SendMessage(chart->HWindow, WM_SYSCOMMAND, TChartWindow::SC_STEADYONLY, 0);
  EXPECT_TRUE(chart->ShowsSteadyLoadOnly());
  EXPECT_EQ(chart->GetPoints().GetItemsInContainer(), 1);
  SendMessage(chart->HWindow, WM_SYSCOMMAND, TChartWindow::SC_STEADYONLY, 0);
  EXPECT_EQ(chart->GetPoints().GetItemsInContainer(), 2);
}

}  // namespace
