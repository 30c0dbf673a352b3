#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

#include <gtest/gtest.h>

#include "platform/battery/BatteryState.h"

// What a table of battery cases expects a source to read; unknown figures are left out.
struct ExpectedReading {
  bool present;
  bool onMains;
  BatteryStatus status;
  std::optional<double> percent = {}, energy = {}, full = {}, design = {}, power = {}, voltage = {};
  std::optional<int> cycles = {};
};

// Figures worked out from the kernel's micro-units are compared to three decimals.
inline std::optional<double> RoundedToThousandths(std::optional<double> value) {
  if (!value) return std::nullopt;
  return std::round(*value * 1000) / 1000;
}

inline void ExpectReading(const BatteryState& s, const ExpectedReading& e, std::int64_t readAt,
                          bool toThousandths = false) {
  auto figure = [&](std::optional<double> value) {
    return toThousandths ? RoundedToThousandths(value) : value;
  };
  EXPECT_EQ(s.Present, e.present);
  EXPECT_EQ(s.OnMains, e.onMains);
  EXPECT_EQ(s.Status, e.status);
  EXPECT_EQ(figure(s.Percent), e.percent);
  EXPECT_EQ(figure(s.EnergyWh), e.energy);
  EXPECT_EQ(figure(s.EnergyFullWh), e.full);
  EXPECT_EQ(figure(s.EnergyDesignWh), e.design);
  EXPECT_EQ(figure(s.PowerW), e.power);
  EXPECT_EQ(figure(s.VoltageV), e.voltage);
  EXPECT_EQ(s.CycleCount, e.cycles);
  EXPECT_EQ(s.ReadAt, readAt);
}
