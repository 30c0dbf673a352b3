#include "load/LoadMeter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(LoadMeter, SumsTheEnergyAndSplitsItIntoMinutes) {
  LoadMeter meter(1000, 0);
  // 6 W for the first 90 s, then 12 W: the second minute is half and half.
  for (int s = 0; s <= 180; ++s) meter.Add(1000 + s, s < 90 ? 6 : 12);
  EXPECT_NEAR(meter.EnergyWh(), (6.0 * 90 + 12.0 * 90) / 3600, 1e-9);
  EXPECT_NEAR(*meter.AveragePowerW(), 9, 1e-9);
  const std::vector<double> means = meter.MinuteMeansW();
  ASSERT_EQ(means.size(), 3u);
  EXPECT_NEAR(means[0], 6, 1e-9);
  EXPECT_NEAR(means[1], 9, 1e-9);
  EXPECT_NEAR(means[2], 12, 1e-9);
  // The spread of 6, 9 and 12 W as a sample.
  EXPECT_NEAR(*meter.MinuteDeviationW(), 3, 1e-9);
}

TEST(LoadMeter, LeavesTheSettleOutOfTheSpread) {
  LoadMeter meter(0, 120);
  // Two minutes of finding the target, then 10 and 11 W.
  const double powers[] = {2, 20, 10, 11};
  for (int s = 0; s <= 240; ++s) meter.Add(s, powers[std::min(s / 60, 3)]);
  EXPECT_NEAR(*meter.MinuteDeviationW(), std::sqrt(0.5), 1e-9);
}

TEST(LoadMeter, CountsASleepAsAShortGapAndAMinuteOnlyWhenWhole) {
  LoadMeter meter(0, 0);
  meter.Add(0, 10);
  EXPECT_FALSE(meter.AveragePowerW());
  meter.Add(3600, 10);
  EXPECT_NEAR(meter.EnergyWh(), 10 * LoadMeter::kLongestGapS / 3600, 1e-9);
  LoadMeter partial(0, 0);
  for (int s = 0; s <= 59; ++s) partial.Add(s, 5);
  EXPECT_TRUE(partial.MinuteMeansW().empty());
  EXPECT_FALSE(partial.MinuteDeviationW());
}

}  // namespace
