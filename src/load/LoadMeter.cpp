/*
 * Add spreads the previous reading's power over the span up to the new one. It cuts that span at
 * minute boundaries counted from startSeconds_ into minutes_ and also keeps the run's totals for
 * the energy and the average. MinuteMeansW and MinuteDeviationW read the minutes back.
 */
#include "load/LoadMeter.h"

#include <algorithm>
#include <cmath>

LoadMeter::LoadMeter(double startSeconds, double settleS)
    : startSeconds_(startSeconds), settleS_(settleS) {}

void LoadMeter::Add(double seconds, double powerW) {
  // A reading at or before the last one adds nothing and does not replace the held power.
  if (lastSeconds_ && seconds > *lastSeconds_) {
    // The span since the last reading, cut into the minutes it falls in.
    double from = std::max(*lastSeconds_, seconds - kLongestGapS);
    while (from < seconds) {
      // Times before startSeconds_ fall into the first minute.
      const auto index = static_cast<std::size_t>(std::max(0.0, (from - startSeconds_) / 60));
      const double minuteEnd = startSeconds_ + 60.0 * static_cast<double>(index + 1);
      const double to = std::min(seconds, minuteEnd);
      // Minutes the span skips are created empty, with no seconds, so MinuteMeansW leaves them
      // out.
      if (minutes_.size() <= index) minutes_.resize(index + 1);
      minutes_[index].energyJ += lastPowerW_ * (to - from);
      minutes_[index].seconds += to - from;
      energyJ_ += lastPowerW_ * (to - from);
      coveredS_ += to - from;
      from = to;
    }
  }
  if (!lastSeconds_ || seconds > *lastSeconds_) {
    lastSeconds_ = seconds;
    lastPowerW_ = powerW;
  }
}

std::optional<double> LoadMeter::AveragePowerW() const {
  if (coveredS_ <= 0) return std::nullopt;
  return energyJ_ / coveredS_;
}

std::vector<double> LoadMeter::MinuteMeansW() const {
  std::vector<double> means;
  // The last minute is whole only once a reading lies past its end.
  const double covered = lastSeconds_ ? *lastSeconds_ - startSeconds_ : 0;
  for (std::size_t i = 0; i < minutes_.size(); ++i) {
    // For example, with the last reading 150 s after the start, only the minutes ending at 60 and
    // 120 s count; the third is not whole yet.
    if (60.0 * static_cast<double>(i + 1) > covered || minutes_[i].seconds <= 0) continue;
    means.push_back(minutes_[i].energyJ / minutes_[i].seconds);
  }
  return means;
}

std::optional<double> LoadMeter::MinuteDeviationW() const {
  const std::vector<double> all = MinuteMeansW();
  // For example, a settle of 90 s drops the first two means, so at least four whole minutes are
  // needed.
  const auto firstSettled = static_cast<std::size_t>(std::ceil(settleS_ / 60));
  if (all.size() < firstSettled + 2) return std::nullopt;
  const std::vector<double> settled(all.begin() + static_cast<std::ptrdiff_t>(firstSettled),
                                    all.end());
  double mean = 0;
  for (double m : settled) mean += m;
  mean /= static_cast<double>(settled.size());
  double sum = 0;
  for (double m : settled) sum += (m - mean) * (m - mean);
  // The check above leaves at least two settled minutes, so the divisor is at least 1.
  return std::sqrt(sum / static_cast<double>(settled.size() - 1));
}
