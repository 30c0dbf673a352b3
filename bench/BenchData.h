#pragma once

// The made-up data several benchmarks measure with: a log of a given size and a battery that
// drains slowly, both the same in every benchmark so their figures can be compared.

#include <cstdint>
#include <memory>

#include "log/RunLog.h"
#include "log/TPerformanceRecord.h"
#include "platform/battery/BatteryState.h"

// Noon of a day in 2026, where the benchmarks' runs begin.
inline constexpr std::int64_t kBenchNoon = 1797422400;

// RunLog with count entries of 30 to 229 minutes on days of forty years from 1995.
inline void FillBenchRunLog(int count) {
  RunLog = std::make_unique<TPerformanceArray>(10, 0, 10);
  for (int i = 0; i < count; ++i) {
    LogDate date;
    date.Day = static_cast<std::int8_t>(1 + i % 28);
    date.Month = static_cast<std::int8_t>(1 + i % 12);
    date.Year = static_cast<std::int16_t>(95 + i % 40);
    RunLog->Add(new TPerformanceRecord(static_cast<std::int16_t>(30 + i % 200), date));
  }
}

// The battery's reading at a run's minute: a slow, steady drain.
inline BatteryState BenchReading(int minute) {
  BatteryState state;
  state.Present = true;
  state.Percent = 90.0 - minute * 0.01;
  state.EnergyWh = 45.0 - minute * 0.005;
  state.PowerW = 11.5;
  state.VoltageV = 12.3;
  return state;
}
