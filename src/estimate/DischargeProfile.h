#pragma once

#include <array>
#include <vector>

// The owner's earlier discharges as rates by charge level: for each band of 10 %, the median
// over the runs that crossed it of how fast the charge fell there (percent per minute). Gauges
// are rarely linear and machines draw differently when the battery is low, so a run that went
// like the earlier ones is best foretold by their rates at the levels still ahead.
class DischargeProfile {
 public:
  struct Sample {
    double Minute = 0;
    double Level = 0;  // percent of full
  };

  // One earlier run, its samples in time order. Stretches where the charge rose or where the
  // samples are far apart (the machine slept) are left out.
  void AddRun(const std::vector<Sample>& samples);
  bool Empty() const { return runs_ == 0; }
  int Runs() const { return runs_; }
  // Minutes the earlier runs took from one level down to a lower one.
  double MinutesBetween(double from, double to) const;
  // Percent per minute at a level.
  double RateAt(double level) const;

 private:
  static constexpr int kBands = 10;
  void UpdateMedians();

  std::array<std::vector<double>, kBands> bandRates_;
  std::array<double, kBands> median_{};
  int runs_ = 0;
};
