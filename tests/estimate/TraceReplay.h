#pragma once

#include <string>
#include <vector>

#include "estimate/DischargeProfile.h"
#include "estimate/RemainingEstimate.h"
#include "platform/battery/BatteryState.h"

// A discharge (or charge) as the estimator sees it: a reading for every minute from the
// moment the mains went, and the minute the battery was empty (or the run ended).
struct ReplayTrace {
  std::string Name;
  std::vector<BatteryState> Minutes;  // index = minute of the run
  double EndMinute = 0;
};

// The three error figures against the time that was actually left, and what else the shown
// figure did along the way.
struct ReplayFigures {
  double WholeRunError = 0;      // mean absolute error over every minute with a figure
  double LastHalfHourError = 0;  // the same over the minutes with at most 30 left
  int LargestMove = 0;           // beyond the figure's own countdown, from one minute to the next
  int LongestStill = 0;          // minutes in a row with the same figure while the charge fell
  int FirstKnownMinute = -1;
  int KnownMinutes = 0;
  int Smallest = 1 << 30;
  int Largest = 0;
  std::vector<RemainingEstimate> Shown;  // per minute
};

ReplayFigures Replay(const ReplayTrace& trace, const DischargeProfile& history = {});

// The stretches of discharge of the two real traces. Each is shifted so that the level where
// it ended is empty: the owner plugged in there, and the replay asks when that moment comes.
ReplayTrace StitchedPwrstatRun(const std::string& path);
struct BatterymStretch {
  ReplayTrace Trace;
  std::vector<DischargeProfile::Sample> Samples;  // the same, for the history of later runs
  // The mains ended it; the others ended in sleep, at a moment the trace does not tell.
  bool Plugged = false;
};
std::vector<BatterymStretch> BatterymStretches(const std::string& path, double leastMinutes);

std::string TracePath(const char* file);
