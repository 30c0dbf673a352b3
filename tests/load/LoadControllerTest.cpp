#include "load/LoadController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "load/LoadMeter.h"

namespace {

// A laptop as the controller sees it: the battery's power is the idle power plus the gain
// times the duty, reaching the reading with a lag (the battery averages) and with noise; many
// batteries renew their figure only every few seconds, and the reading holds in between.
struct Plant {
  double idleW;
  double gainW;
  double noiseW = 0.2;
  double lagS = 4;
  int renewS = 1;
  double effectiveDuty = 0;
  int second = 0;
  double held = 0;
  std::mt19937 random{4711};

  double Read(double duty) {
    effectiveDuty += (duty - effectiveDuty) / lagS;
    std::normal_distribution<double> noise(0, noiseW);
    if (second++ % renewS == 0) held = idleW + gainW * effectiveDuty + noise(random);
    return held;
  }
};

// A run of whole minutes at one reading a second; `change` may alter the plant each second.
struct SimulatedRun {
  std::vector<double> minuteMeans;
  LoadController::Reach reach;
  double duty;
};

template <typename Change>
SimulatedRun Simulate(Plant plant, double targetW, int minutes, Change change) {
  LoadController controller(targetW);
  LoadMeter meter(0, 0);
  double duty = 0;
  for (int second = 0; second <= minutes * 60; ++second) {
    change(plant, second);
    const double power = plant.Read(duty);
    meter.Add(second, power);
    duty = controller.Update(second, power);
  }
  return SimulatedRun{meter.MinuteMeansW(), controller.Reachable(), controller.Duty()};
}

SimulatedRun Simulate(Plant plant, double targetW, int minutes) {
  return Simulate(plant, targetW, minutes, [](Plant&, int) {});
}

// Every minute from `first` on within ±5 % of the target, and their spread at most 3 %.
::testing::AssertionResult Holds(const SimulatedRun& run, double targetW, std::size_t first) {
  std::vector<double> held(run.minuteMeans.begin() + static_cast<std::ptrdiff_t>(first),
                           run.minuteMeans.end());
  double mean = 0;
  for (std::size_t i = 0; i < held.size(); ++i) {
    if (std::fabs(held[i] - targetW) > 0.05 * targetW) {
      return ::testing::AssertionFailure()
             << "minute " << first + i + 1 << " averaged " << held[i] << " W";
    }
    mean += held[i];
  }
  mean /= static_cast<double>(held.size());
  double sum = 0;
  for (double m : held) sum += (m - mean) * (m - mean);
  const double cv = std::sqrt(sum / static_cast<double>(held.size() - 1)) / mean;
  if (cv > 0.03) return ::testing::AssertionFailure() << "spread " << cv * 100 << " %";
  return ::testing::AssertionSuccess();
}

struct Case {
  const char* name;
  double idleW;
  double gainW;
  double targetW;
  double noiseW = 0.2;
  int renewS = 1;
};

class HoldsTheTarget : public ::testing::TestWithParam<Case> {};

// After three minutes every minute is within the goals, for gains from a third to three times
// the controller's guess.
TEST_P(HoldsTheTarget, AfterTheSettle) {
  const Case c = GetParam();
  const SimulatedRun run =
      Simulate(Plant{.idleW = c.idleW, .gainW = c.gainW, .noiseW = c.noiseW, .renewS = c.renewS},
               c.targetW, 15);
  EXPECT_TRUE(Holds(run, c.targetW, 3));
  EXPECT_EQ(run.reach, LoadController::Reach::Holding);
}

INSTANTIATE_TEST_SUITE_P(Plants, HoldsTheTarget,
                         ::testing::Values(Case{"SixWatts", 4, 12, 6}, Case{"TenWatts", 4, 12, 10},
                                           Case{"FourteenWatts", 4, 12, 14},
                                           Case{"StrongMachine", 6, 45, 20},
                                           Case{"WeakMachine", 3, 5, 6},
                                           Case{"NoisyReadings", 4, 12, 10, 1.5},
                                           Case{"SlowBattery", 4, 12, 10, 0.2, 15},
                                           Case{"StrongMachineSlowBattery", 6, 45, 20, 0.2, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LoadController, FindsTheTargetAgainAfterTheIdlePowerSteps) {
  // Something else starts drawing 2 W in the sixth minute, and stops in the twelfth.
  const SimulatedRun run =
      Simulate(Plant{.idleW = 4, .gainW = 12}, 10, 18, [](Plant& p, int second) {
        if (second == 6 * 60) p.idleW = 6;
        if (second == 12 * 60) p.idleW = 4;
      });
  std::vector<double> beforeStep(run.minuteMeans.begin(), run.minuteMeans.begin() + 6);
  EXPECT_TRUE(Holds({beforeStep, {}, 0}, 10, 3));
  std::vector<double> afterStep(run.minuteMeans.begin() + 6, run.minuteMeans.begin() + 12);
  EXPECT_TRUE(Holds({afterStep, {}, 0}, 10, 2));
  std::vector<double> afterReturn(run.minuteMeans.begin() + 12, run.minuteMeans.end());
  EXPECT_TRUE(Holds({afterReturn, {}, 0}, 10, 2));
}

// Other programs take two of eight cores halfway in the sixth minute: the work on those cores
// gets half the processor, so each step of the duty draws an eighth less. The duty rises on what
// is left until the target holds again, within three minutes.
TEST(LoadController, HoldsAgainWhenOtherWorkTakesCores) {
  const SimulatedRun run =
      Simulate(Plant{.idleW = 4, .gainW = 12}, 6, 15, [](Plant& p, int second) {
        if (second == 6 * 60) p.gainW = 12 * (6 + 2 * 0.5) / 8;
      });
  std::vector<double> taken(run.minuteMeans.begin() + 6, run.minuteMeans.end());
  EXPECT_TRUE(Holds({taken, {}, 0}, 6, 3));
  EXPECT_GT(run.duty, 2.0 / 12);
}

TEST(LoadController, SaysWhenTheTargetCannotBeReached) {
  // Idle above the target: no load at all, and the word after a minute.
  SimulatedRun run = Simulate(Plant{.idleW = 12, .gainW = 12}, 10, 3);
  EXPECT_EQ(run.reach, LoadController::Reach::BelowIdle);
  EXPECT_EQ(run.duty, 0);
  // All cores are not enough: every core busy is what can be held.
  run = Simulate(Plant{.idleW = 4, .gainW = 12}, 20, 3);
  EXPECT_EQ(run.reach, LoadController::Reach::AboveFull);
  EXPECT_EQ(run.duty, 1);
  EXPECT_NEAR(run.minuteMeans.back(), 16, 0.3);
}

TEST(LoadController, HoldsAgainWhenTheTargetComesWithinReach) {
  // The idle power falls below the target after five minutes (a program quit).
  const SimulatedRun run =
      Simulate(Plant{.idleW = 12, .gainW = 12}, 10, 12, [](Plant& p, int second) {
        if (second == 5 * 60) p.idleW = 4;
      });
  EXPECT_EQ(run.reach, LoadController::Reach::Holding);
  std::vector<double> after(run.minuteMeans.begin() + 5, run.minuteMeans.end());
  EXPECT_TRUE(Holds({after, {}, 0}, 10, 3));
}

TEST(LoadController, CountsALongGapAsAShortStep) {
  LoadController controller(10);
  controller.Update(0, 4);
  // An hour asleep must not swing the duty to an end.
  const double duty = controller.Update(3600, 4);
  EXPECT_NEAR(duty,
              6.0 / LoadController::kDefaultGainGuessW * LoadController::kLongestStepS /
                  LoadController::kTimeConstantS,
              1e-9);
  // A reading no newer than the last changes nothing.
  EXPECT_EQ(controller.Update(3600, 0), duty);
}

}  // namespace
