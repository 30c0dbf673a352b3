#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "history/LoggedRun.h"

// The steady-load runs at one target: each run's day (CivilDays) and its minutes at the target
// (its energy at full charge divided by the target), oldest first.
struct SteadyLoadSeries {
  int TargetW = 0;
  struct Point {
    std::int32_t Day;
    double Minutes;
  };
  std::vector<Point> Points;
};

// The runs' steady-load runs that can tell their minutes, by target (lowest first).
std::vector<SteadyLoadSeries> SteadyLoadRuns(const std::vector<LoggedRun>& runs);

// The series as an <svg> element over time, one line per target; empty without any.
std::string SteadyLoadChart(const std::vector<SteadyLoadSeries>& series);
