/*
 * Checks that CheckedFigures returns the state with each implausible figure cleared to unknown and
 * everything else left as it was.
 */
#include "platform/battery/CheckedFigures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace {

// A battery that lies: each figure that cannot be true becomes unknown, the rest stays.
TEST(CheckedFiguresTest, FiguresThatCannotBeTrueAreUnknown) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const struct {
    double value;
    bool kept;
  } percents[] = {{0, true},   {100, true},   {57.5, true}, {250, false},
                  {-1, false}, {kNaN, false}, {kInf, false}};
  for (const auto& c : percents) {
    BatteryState s;
    s.Percent = c.value;
    EXPECT_EQ(CheckedFigures(s).Percent.has_value(), c.kept) << c.value;
  }
  const struct {
    double value;
    bool kept;
  } others[] = {{0, true},     {12.5, true},   {-0.5, false}, {kNaN, false},
                {kInf, false}, {-kInf, false}, {1e9, false}};
  for (const auto& c : others) {
    BatteryState s;
    // Setting all five figures to one value lets each case check every figure at once.
    s.EnergyWh = s.EnergyFullWh = s.EnergyDesignWh = s.PowerW = s.VoltageV = c.value;
    const BatteryState checked = CheckedFigures(s);
    for (const auto& figure : {checked.EnergyWh, checked.EnergyFullWh, checked.EnergyDesignWh,
                               checked.PowerW, checked.VoltageV}) {
      EXPECT_EQ(figure.has_value(), c.kept) << c.value;
    }
  }
  BatteryState s;
  s.Present = true;
  s.OnMains = true;
  // A negative cycle count is cleared, while the valid percent and the true flags pass through
  // unchanged.
  s.CycleCount = -3;
  s.Percent = 80;
  const BatteryState checked = CheckedFigures(s);
  EXPECT_FALSE(checked.CycleCount);
  EXPECT_EQ(checked.Percent, 80);
  EXPECT_TRUE(checked.Present && checked.OnMains);
}

}  // namespace
