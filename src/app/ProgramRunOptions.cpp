/*
 * Copies the program's current settings into a RunOptions value. The 16-bit flags become bools,
 * with any non-zero value counting as on; the numbers pass as they are.
 */
#include "app/ProgramRunOptions.h"

#include "power/BatteryOptions.h"
#include "state/ProgramState.h"

RunOptions ProgramRunOptions() {
  RunOptions options;
  options.Automatic = Automatic != 0;
  options.Downtime = Downtime;
  options.CountdownFromEstimate = CountdownFromEstimate != 0;
  options.MinimumMinutes = MinimumMinutes;
  options.SteadyLoad = SteadyLoad != 0;
  options.LoadWatts = LoadWatts;
  options.StartOnBattery = StartOnBattery != 0;
  options.StopOnMains = StopOnMains != 0;
  options.MeasureCapacityOnUnplug = MeasureCapacityOnUnplug;
  return options;
}
