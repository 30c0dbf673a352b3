#include "estimate/RemainingTime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "estimate/TraceReplay.h"
#include "support/BatteryReading.h"

namespace {

constexpr double kFullWh = 50;

// A made discharge of a 50 Wh battery: the power drawn minute by minute, and what the battery
// reports of it.
struct MadeRun {
  const char* Name;
  double StartWh;
  std::function<double(int)> Watts;
  double GaugeWh = 0.01;     // the energy reading moves in steps of this size
  bool PercentOnly = false;  // a gauge of whole percents, without energy or power
  int PowerEvery = 1;        // the power reading is renewed every this many minutes
  double PercentStep = 1;    // a whole-percent gauge that moves in steps of this many
};

ReplayTrace Made(const MadeRun& run) {
  ReplayTrace trace;
  trace.Name = run.Name;
  double energy = run.StartWh;
  double shownPower = run.Watts(0);
  for (int minute = 0; energy > 0; ++minute) {
    BatteryState state;
    state.Present = true;
    state.Status = BatteryStatus::Discharging;
    if (minute % run.PowerEvery == 0) shownPower = run.Watts(minute);
    if (run.PercentOnly) {
      state.Percent = run.PercentStep * std::round(100 * energy / kFullWh / run.PercentStep);
    } else {
      state.EnergyFullWh = kFullWh;
      state.EnergyWh = std::ceil(energy / run.GaugeWh - 1e-9) * run.GaugeWh;
      state.Percent = 100 * *state.EnergyWh / kFullWh;
      state.PowerW = shownPower;
    }
    trace.Minutes.push_back(state);
    const double watts = run.Watts(minute);
    if (energy <= watts / 60) trace.EndMinute = minute + energy / (watts / 60);
    energy -= watts / 60;
  }
  return trace;
}

void Print(const ReplayTrace& trace, const ReplayFigures& f) {
  if (!std::getenv("ZELLWART_REPLAY_FIGURES")) return;
  std::printf("%-16s %5.0f min  error %5.1f  last %4.1f  move %2d  still %2d  known from %d\n",
              trace.Name.c_str(), trace.EndMinute, f.WholeRunError, f.LastHalfHourError,
              f.LargestMove, f.LongestStill, f.FirstKnownMinute);
}

// What the shown figure must do on every replayed discharge, whatever the load did.
// A load that changes for good may move it further at once (largestMove).
void ExpectSteadyFigure(const ReplayTrace& trace, const ReplayFigures& f, int largestMove = 6) {
  Print(trace, f);
  SCOPED_TRACE(trace.Name);
  EXPECT_LE(f.LargestMove, largestMove);
  EXPECT_GE(f.Smallest, 1);
  EXPECT_LE(f.Largest, RemainingTime::kLongestMinutes);
  EXPECT_LE(f.LongestStill, 5);
  ASSERT_GE(f.Shown.size(), 3u);
  EXPECT_FALSE(f.Shown[0].Known());
  EXPECT_FALSE(f.Shown[1].Known());
  EXPECT_GE(f.FirstKnownMinute, 2);
}

// And how near it must come to the time that was left.
void ExpectGoals(const ReplayTrace& trace, const ReplayFigures& f, int largestMove = 6) {
  ExpectSteadyFigure(trace, f, largestMove);
  SCOPED_TRACE(trace.Name);
  EXPECT_LE(f.WholeRunError, 0.2 * trace.EndMinute);
  EXPECT_LE(f.LastHalfHourError, 5);
}

BatteryState Reading(double percent, std::optional<double> watts, bool onMains,
                     BatteryStatus status) {
  return BatteryReading()
      .OnMains(onMains)
      .Status(status)
      .Full(kFullWh)
      .Energy(kFullWh * percent / 100)
      .Percent(percent)
      .Power(watts);
}

constexpr std::int64_t kNoon = 1'790'000'000;

// Feeds a steady 10 W drain (1/3 % a minute) from 80 % for the given minutes.
void Drain(RemainingTime& estimator, double& percent, std::int64_t& now, int minutes) {
  for (int i = 0; i < minutes; ++i) {
    estimator.Feed(Reading(percent, 10, false, BatteryStatus::Discharging), now);
    percent -= 1.0 / 3;
    now += 60;
  }
}

TEST(RemainingTimeTest, UnknownForTwoMinutesAfterUnplugWakeAndJump) {
  RemainingTime estimator;
  double percent = 80;
  std::int64_t now = kNoon;
  Drain(estimator, percent, now, 2);
  EXPECT_EQ(estimator.Shown().Kind, EstimateKind::Settling);
  Drain(estimator, percent, now, 10);
  ASSERT_EQ(estimator.Shown().Kind, EstimateKind::ToEmpty);
  EXPECT_NEAR(estimator.Shown().Minutes, percent * 3, 5);

  struct Case {
    const char* name;
    std::function<void()> upset;
  };
  const Case cases[] = {
      {"wake", [&] { estimator.Restart(now); }},
      {"gauge jumps up", [&] { percent += 8; }},
      {"gauge falls by a fifth", [&] { percent -= 20; }},
      {"readings stop for an hour", [&] { now += 3600; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.upset();
    Drain(estimator, percent, now, 2);
    EXPECT_EQ(estimator.Shown().Kind, EstimateKind::Settling);
    Drain(estimator, percent, now, 1);
    ASSERT_EQ(estimator.Shown().Kind, EstimateKind::ToEmpty);
    // What it learnt of the drain stays: the figure is right at once.
    EXPECT_NEAR(estimator.Shown().Minutes, percent * 3, 8);
  }
}

TEST(RemainingTimeTest, ChargingGivesTimeToFullAndNothingAtTheChargeLimit) {
  // 25 W into a 50 Wh battery: 5/6 % a minute from 50 % to a limit of 80 %, then the power
  // falls to nothing and the charge stands.
  RemainingTime estimator;
  std::int64_t now = kNoon;
  double percent = 50;
  for (int minute = 0; minute < 36; ++minute, now += 60, percent += 5.0 / 6) {
    estimator.Feed(Reading(percent, 25, true, BatteryStatus::Charging), now);
    if (minute < 2) {
      EXPECT_EQ(estimator.Shown().Kind, EstimateKind::Settling);
    }
    if (minute == 10) {
      ASSERT_EQ(estimator.Shown().Kind, EstimateKind::ToFull);
      // To 100 % at the same pace: 60 minutes from 50 %.
      EXPECT_NEAR(estimator.Shown().Minutes, 50, 6);
    }
  }
  for (const BatteryStatus status : {BatteryStatus::Charging, BatteryStatus::NotCharging}) {
    estimator.Feed(Reading(80, 0.1, true, status), now += 60);
    EXPECT_EQ(estimator.Shown().Kind, EstimateKind::None);
  }
  // A gauge without a power figure: the charge standing on the mains for a quarter of an hour.
  BatteryState still = Reading(80, std::nullopt, true, BatteryStatus::Charging);
  still.EnergyWh.reset();
  RemainingTime withoutPower;
  for (int minute = 0; minute <= 15; ++minute) withoutPower.Feed(still, now + minute * 60);
  EXPECT_EQ(withoutPower.Shown().Kind, EstimateKind::None);
}

TEST(RemainingTimeTest, TheBatteryStateDecidesTheDirection) {
  // Five minutes of readings in each state, the charge moving the way the state says.
  struct Case {
    const char* name;
    bool onMains;
    BatteryStatus status;
    double percentPerMinute;
    EstimateKind shown;
  };
  const Case cases[] = {
      {"on battery", false, BatteryStatus::Discharging, -0.3, EstimateKind::ToEmpty},
      {"weak charger", true, BatteryStatus::Discharging, -0.3, EstimateKind::ToEmpty},
      {"charging", true, BatteryStatus::Charging, 0.3, EstimateKind::ToFull},
      {"full", true, BatteryStatus::Full, 0, EstimateKind::None},
      {"held at a limit", true, BatteryStatus::NotCharging, 0, EstimateKind::None},
      {"state unknown on battery", false, BatteryStatus::Unknown, -0.3, EstimateKind::ToEmpty},
      {"state unknown on the mains", true, BatteryStatus::Unknown, 0.3, EstimateKind::ToFull},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RemainingTime estimator;
    double percent = 65;
    for (int minute = 0; minute <= 5; ++minute, percent += c.percentPerMinute)
      estimator.Feed(Reading(percent, 9, c.onMains, c.status), kNoon + minute * 60);
    EXPECT_EQ(estimator.Shown().Kind, c.shown);
  }
  // Minutes after the mains came, the battery still drains: the time to empty goes on.
  RemainingTime estimator;
  double percent = 80;
  std::int64_t now = kNoon;
  Drain(estimator, percent, now, 10);
  const int before = estimator.Shown().Minutes;
  estimator.Feed(Reading(percent, 10, true, BatteryStatus::Discharging), now);
  EXPECT_EQ(estimator.Shown().Kind, EstimateKind::ToEmpty);
  EXPECT_NEAR(estimator.Shown().Minutes, before, 2);
}

TEST(RemainingTimeTest, TimeToFullFromThePowerBeforeThePercentMoves) {
  // 9 W into a 50 Wh battery at 65 %: 35 % left, about 117 minutes, though the gauge stands.
  RemainingTime estimator;
  for (int minute = 0; minute <= 3; ++minute) {
    estimator.Feed(Reading(65, 9, true, BatteryStatus::Charging), kNoon + minute * 60);
  }
  ASSERT_EQ(estimator.Shown().Kind, EstimateKind::ToFull);
  EXPECT_NEAR(estimator.Shown().Minutes, 117, 12);
}

TEST(RemainingTimeTest, NothingWithoutABatteryOrItsCharge) {
  RemainingTime estimator;
  estimator.Feed(BatteryState{}, kNoon);
  EXPECT_EQ(estimator.Shown(), RemainingEstimate{});
  BatteryState noCharge = Reading(50, 10, false, BatteryStatus::Discharging);
  noCharge.Percent.reset();
  noCharge.EnergyWh.reset();
  estimator.Feed(noCharge, kNoon + 60);
  EXPECT_EQ(estimator.Shown(), RemainingEstimate{});
}

TEST(RemainingTimeTest, MadeDischargesMeetTheGoals) {
  const MadeRun runs[] = {
      {"load step", 40, [](int m) { return m >= 90 && m < 150 ? 12.0 : 3.0; }},
      {"0.6 Wh gauge", 40, [](int m) { return m < 60 ? 10.0 : 6.0; }, 0.6, false, 7},
      {"whole percents", 47.5, [](int) { return 7.0; }, 0.01, true},
      {"3 % steps", 47.5, [](int m) { return m < 120 ? 9.0 : 5.0; }, 0.01, true, 1, 3},
  };
  for (const MadeRun& run : runs) {
    const ReplayTrace trace = Made(run);
    // A load that changes for good (told by the power of a battery that tells its energy) may
    // move the figure at once; a gauge of percents alone moves it 5 minutes a minute at most.
    ExpectGoals(trace, Replay(trace), run.PercentOnly ? 6 : RemainingTime::kLongestMinutes);
  }
}

// What the battery would last at the load of a minute, were the load to stay.
double MinutesAtLoad(const MadeRun& run, int minute) {
  double energy = run.StartWh;
  for (int m = 0; m < minute; ++m) energy -= run.Watts(m) / 60;
  return energy / run.Watts(minute) * 60;
}

TEST(RemainingTimeTest, FollowsALoadThatChangesAndIgnoresASpike) {
  // 8, 20, 5 and 12 W for a quarter of an hour each, then 12 W until empty: five minutes into
  // each new load the figure is within 15 % of what the battery lasts at it.
  const MadeRun steps{"load steps", 45, [](int m) {
                        const double loads[] = {8, 20, 5, 12};
                        return loads[std::min(m / 15, 3)];
                      }};
  const ReplayTrace stepTrace = Made(steps);
  const ReplayFigures stepped = Replay(stepTrace);
  ExpectGoals(stepTrace, stepped, RemainingTime::kLongestMinutes);
  for (const int change : {15, 30, 45}) {
    SCOPED_TRACE(change);
    const RemainingEstimate shown = stepped.Shown[change + 5];
    ASSERT_EQ(shown.Kind, EstimateKind::ToEmpty);
    const double left = MinutesAtLoad(steps, change + 5);
    if (std::getenv("ZELLWART_REPLAY_FIGURES"))
      std::printf("load step at %d: shown %d, left %.0f\n", change, shown.Minutes, left);
    EXPECT_NEAR(shown.Minutes, left, 0.15 * left);
  }

  // A 45-second burst to 30 W an hour into a steady 8 W drain (the minute's reading has the
  // minute's mean): the figure moves by no more than the energy the burst drew.
  const MadeRun spike{"spike", 45, [](int m) { return m == 60 ? 8 + 22 * 0.75 : 8.0; }};
  const ReplayTrace spikeTrace = Made(spike);
  const ReplayFigures spiked = Replay(spikeTrace);
  ExpectGoals(spikeTrace, spiked);
  const int before = spiked.Shown[59].Minutes;
  for (int minute = 60; minute <= 75; ++minute) {
    const int countdown = before - (minute - 59);
    EXPECT_LE(std::abs(spiked.Shown[minute].Minutes - countdown), 0.05 * before) << minute;
  }
}

TEST(RemainingTimeTest, RealDischargesMeetTheGoals) {
  const ReplayTrace pwrstat = StitchedPwrstatRun(TracePath("pwrstat-logsample.csv"));
  ASSERT_GT(pwrstat.EndMinute, 400);
  ExpectGoals(pwrstat, Replay(pwrstat));

  // The second trace holds many runs of one machine, each replayed with the earlier ones as
  // history; its figures are those over all of them. Runs the load made hard to foresee are in
  // it, and every one of them must keep the figure steady.
  const std::vector<BatterymStretch> stretches =
      BatterymStretches(TracePath("batterym-capacity_example.txt"), 30);
  DischargeProfile history;
  int replayed = 0;
  double relativeError = 0;
  double lastHalfHour = 0;
  for (const BatterymStretch& stretch : stretches) {
    if (stretch.Trace.EndMinute >= 60 && stretch.Plugged) {
      const ReplayFigures f = Replay(stretch.Trace, history);
      ExpectSteadyFigure(stretch.Trace, f);
      relativeError += f.WholeRunError / stretch.Trace.EndMinute;
      lastHalfHour += f.LastHalfHourError;
      ++replayed;
    }
    history.AddRun(stretch.Samples);
  }
  ASSERT_GT(replayed, 40);
  if (std::getenv("ZELLWART_REPLAY_FIGURES")) {
    std::printf("batterym: %d runs, error %.3f of the run, last half hour %.1f min\n", replayed,
                relativeError / replayed, lastHalfHour / replayed);
  }
  EXPECT_LE(relativeError / replayed, 0.2);
  EXPECT_LE(lastHalfHour / replayed, 5);
}

}  // namespace
