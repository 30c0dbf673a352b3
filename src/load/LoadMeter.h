#pragma once

#include <optional>
#include <vector>

// Sums a run's power readings into the figures that make runs comparable: the energy drawn,
// the average power, and the mean power of each whole minute with their spread. Each reading
// holds until the next one; time comes in with it, in seconds.
class LoadMeter {
 public:
  // settleS: minutes that begin before this many seconds of the run count for the energy and
  // the average, not for the spread.
  LoadMeter(double startSeconds, double settleS);

  void Add(double seconds, double powerW);

  double EnergyWh() const { return energyJ_ / 3600.0; }
  // Over the time the readings cover; empty before two readings.
  std::optional<double> AveragePowerW() const;
  // The mean power of every whole minute since the start.
  std::vector<double> MinuteMeansW() const;
  // The standard deviation (of a sample, n − 1) of the whole minutes' means after the settle;
  // empty below two such minutes.
  std::optional<double> MinuteDeviationW() const;

  // A gap between readings longer than this (a sleep) counts only this long.
  static constexpr double kLongestGapS = 10.0;

 private:
  struct Minute {
    double energyJ = 0;
    double seconds = 0;
  };

  double startSeconds_;
  double settleS_;
  std::optional<double> lastSeconds_;
  double lastPowerW_ = 0;
  double energyJ_ = 0;
  double coveredS_ = 0;
  std::vector<Minute> minutes_;
};
