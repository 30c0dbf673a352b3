#include "estimate/DischargeProfile.h"

#include <algorithm>
#include <cmath>

namespace {

// Samples further apart than this are a gap (sleep, a lost minute record), not a discharge.
constexpr double kLongestGapMinutes = 15;
// A band counts for a run only when the charge fell this much in it: a run that only touched
// a band says little about its rate.
constexpr double kLeastDropInBand = 3;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

void DischargeProfile::AddRun(const std::vector<Sample>& samples) {
  std::array<double, kBands> minutes{};
  std::array<double, kBands> drop{};
  // A run may begin on the mains: its time before the charge first falls is no discharge.
  std::size_t first = 1;
  while (first < samples.size() && samples[first].Level >= samples[first - 1].Level) ++first;
  for (std::size_t i = first; i < samples.size(); ++i) {
    const Sample& a = samples[i - 1];
    const Sample& b = samples[i];
    const double dt = b.Minute - a.Minute;
    if (dt <= 0 || dt > kLongestGapMinutes || b.Level > a.Level) continue;
    const double high = std::clamp(a.Level, 0.0, 100.0);
    const double low = std::clamp(b.Level, 0.0, 100.0);
    if (high == low) {
      minutes[std::min(kBands - 1, static_cast<int>(high / 10))] += dt;
      continue;
    }
    // The time between two samples is shared among the bands the charge fell through.
    for (int band = 0; band < kBands; ++band) {
      const double overlap = std::min(high, band * 10.0 + 10) - std::max(low, band * 10.0);
      if (overlap <= 0) continue;
      drop[band] += overlap;
      minutes[band] += dt * overlap / (high - low);
    }
  }
  bool counted = false;
  for (int band = 0; band < kBands; ++band) {
    if (drop[band] >= kLeastDropInBand && minutes[band] > 0) {
      bandRates_[band].push_back(drop[band] / minutes[band]);
      counted = true;
    }
  }
  if (!counted) return;
  ++runs_;
  UpdateMedians();
}

void DischargeProfile::UpdateMedians() {
  std::vector<double> all;
  for (const auto& rates : bandRates_) all.insert(all.end(), rates.begin(), rates.end());
  const double overall = all.empty() ? 0 : Median(all);
  for (int band = 0; band < kBands; ++band) {
    median_[band] = bandRates_[band].empty() ? overall : Median(bandRates_[band]);
  }
}

double DischargeProfile::RateAt(double level) const {
  return median_[std::clamp(static_cast<int>(level / 10), 0, kBands - 1)];
}

double DischargeProfile::MinutesBetween(double from, double to) const {
  if (Empty() || from <= to) return 0;
  double total = 0;
  for (int band = 0; band < kBands; ++band) {
    const double bandLow = band == 0 ? -1e9 : band * 10.0;
    const double bandHigh = band == kBands - 1 ? 1e9 : band * 10.0 + 10;
    const double overlap = std::min(from, bandHigh) - std::max(to, bandLow);
    if (overlap > 0 && median_[band] > 0) total += overlap / median_[band];
  }
  return total;
}
