#pragma once

#include <optional>
#include <vector>

#include "history/LoggedRun.h"

// How long a full battery lasts at a given load, from the runs that can tell: the figures that
// stay comparable over the years, because they no longer depend on how the machine was used.
struct RuntimeAtLoad {
  // At the target (in W), over the steady-load runs: each run's energy at full charge divided
  // by the target, their mean in minutes. A run's energy at full charge is the energy its
  // readings counted, scaled from the charge it used to the whole charge; where the charge
  // used is not known, the battery's own full energy.
  std::optional<double> AtTargetMinutes;
  // At each run's own load, over every run with energy figures: the battery's full energy
  // divided by the run's average power, their mean in minutes.
  std::optional<double> AtOwnLoadMinutes;
};

RuntimeAtLoad ComputeRuntimeAtLoad(const std::vector<LoggedRun>& runs, double targetW);
