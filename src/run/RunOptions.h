#pragma once

#include <cstdint>

// What the user has chosen for runs, as a value: the run engine and the battery follower are
// handed it instead of reading the settings themselves. Its owner renews it whenever a dialog
// has changed the settings.
struct RunOptions {
  // A countdown's length: the log's average (or the remaining time, with CountdownFromEstimate)
  // when automatic, else Downtime minutes.
  bool Automatic = true;
  std::int16_t Downtime = 120;
  bool CountdownFromEstimate = false;
  // A run the unplugged mains started that ends before this many minutes leaves no entry.
  std::int16_t MinimumMinutes = 5;
  // A discharge run on battery holds the battery's power at LoadWatts.
  bool SteadyLoad = false;
  std::int16_t LoadWatts = 10;
  // The unplugged mains starts a run; the returning mains stops it.
  bool StartOnBattery = false;
  bool StopOnMains = false;
  // The next unplugging of a full battery starts a measurement of its capacity.
  bool MeasureCapacityOnUnplug = false;
};
