/*
 * Computes the statistics dialog's figures for one mode's runs. The log entries give the minutes
 * for count, average, median, quartiles and spread, and their dates give a least-squares trend.
 * The history's run figures give energy, charge share and measured capacity. The wear samples give
 * the full-to-design share now and about a year ago.
 */
#include "history/RunStatistics.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "history/CivilDays.h"

namespace {

// The value at fraction p of the sorted values, between neighbours in proportion.
double Quantile(const std::vector<int>& sorted, double p) {
  // Needs at least one value, which the caller ensures by returning early on no runs. Example:
  // {10, 20, 30, 40} at p 0.25 gives position 0.75, below 0, above 1 and share 0.75, so 10 + 10 ×
  // 0.75 = 17.5.
  const double position = p * static_cast<double>(sorted.size() - 1);
  const auto below = static_cast<size_t>(std::floor(position));
  const size_t above = std::min(below + 1, sorted.size() - 1);
  const double share = position - static_cast<double>(below);
  return sorted[below] + (sorted[above] - sorted[below]) * share;
}

std::optional<double> Spread(const std::vector<int>& minutes, double mean) {
  if (minutes.size() < 2) return std::nullopt;
  double squares = 0;
  for (int m : minutes) squares += (m - mean) * (m - mean);
  return std::sqrt(squares / static_cast<double>(minutes.size() - 1));
}

// Like Quantile, it needs at least one run, since n divides the sums.
std::optional<double> Trend(const std::vector<LoggedRun>& runs) {
  double sumX = 0, sumY = 0;
  for (const LoggedRun& run : runs) {
    sumX += CivilDays(run.Entry.Year, run.Entry.Month, run.Entry.Day);
    sumY += run.Entry.Minutes;
  }
  const double n = static_cast<double>(runs.size());
  const double meanX = sumX / n, meanY = sumY / n;
  double sxx = 0, sxy = 0;
  for (const LoggedRun& run : runs) {
    const double dx = CivilDays(run.Entry.Year, run.Entry.Month, run.Entry.Day) - meanX;
    sxx += dx * dx;
    sxy += dx * (run.Entry.Minutes - meanY);
  }
  // When all runs fall on one day, sxx is zero and there is no slope.
  if (sxx <= 0) return std::nullopt;
  // The slope is in minutes per day, so 0.01 a day becomes about 3.65 a year.
  return sxy / sxx * 365.25;
}

// Pools the runs rather than averaging their ratios: 120 minutes over 10 Wh and 60 over 20 Wh give
// 180 / 30 = 6 minutes per Wh.
std::optional<double> MinutesPerWh(const std::vector<LoggedRun>& runs) {
  double minutes = 0, energy = 0;
  for (const LoggedRun& run : runs) {
    if (!run.Run || !run.Run->EnergyStartWh || !run.Run->EnergyEndWh) continue;
    const double used = *run.Run->EnergyStartWh - *run.Run->EnergyEndWh;
    if (used <= 0) continue;
    minutes += run.Entry.Minutes;
    energy += used;
  }
  if (energy <= 0) return std::nullopt;
  return minutes / energy;
}

std::optional<double> FullChargeMinutes(const std::vector<LoggedRun>& runs) {
  double sum = 0;
  int count = 0;
  for (const LoggedRun& run : runs) {
    if (!run.Run || !run.Run->PercentStart || !run.Run->PercentEnd) continue;
    const double used = (*run.Run->PercentStart - *run.Run->PercentEnd) / 100;
    // A run over a small part of the charge says too little about the whole.
    if (used < 0.2) continue;
    // A run of 100 minutes that used 0.5 of the charge counts as 200.
    sum += run.Entry.Minutes / used;
    ++count;
  }
  if (count == 0) return std::nullopt;
  return sum / count;
}

std::optional<double> Share(const std::optional<double>& full,
                            const std::optional<double>& design) {
  // A missing or non-positive design energy gives no share, so nothing is divided by zero.
  if (!full || !design || *design <= 0) return std::nullopt;
  return *full / *design * 100;
}

// The latest share of a sample dated on or before the day; the samples run oldest first.
std::optional<double> WearOn(const std::vector<WearSample>& wear, std::int32_t day) {
  // Walks from the newest sample and skips any that is undated, dated after the day or without a
  // share, so an earlier sample can still answer.
  for (auto it = wear.rbegin(); it != wear.rend(); ++it) {
    const std::optional<std::int32_t> sampleDay = CivilDays(it->Day);
    if (!sampleDay || *sampleDay > day) continue;
    if (auto share = Share(it->EnergyFullWh, it->EnergyDesignWh)) return share;
  }
  return std::nullopt;
}

// The share of the sample dated nearest to the day, at most a month away (the earlier of two
// as near); a battery is not sampled every day.
std::optional<double> WearNear(const std::vector<WearSample>& wear, std::int32_t day) {
  constexpr std::int32_t kMonth = 31;
  std::optional<double> nearest;
  // Starting at 32, a sample farther than 31 days never wins; the strict test keeps the first of
  // two equally near samples.
  std::int32_t nearestDistance = kMonth + 1;
  for (const WearSample& sample : wear) {
    const std::optional<std::int32_t> sampleDay = CivilDays(sample.Day);
    if (!sampleDay) continue;
    const std::int32_t distance = std::abs(*sampleDay - day);
    if (distance >= nearestDistance) continue;
    if (auto share = Share(sample.EnergyFullWh, sample.EnergyDesignWh)) {
      nearest = share;
      nearestDistance = distance;
    }
  }
  return nearest;
}

}  // namespace

RunStatistics ComputeRunStatistics(const std::vector<LoggedRun>& runs,
                                   const std::vector<WearSample>& wear, std::int32_t today) {
  RunStatistics figures;
  figures.WearNowPercent = WearOn(wear, today);
  figures.WearYearAgoPercent = WearNear(wear, today - 365);
  // The wear figures are set first, so they are there even for a mode without runs; every helper
  // below gets at least one run.
  if (runs.empty()) return figures;

  std::vector<int> minutes;
  minutes.reserve(runs.size());
  long long sum = 0;
  for (const LoggedRun& run : runs) {
    minutes.push_back(run.Entry.Minutes);
    sum += run.Entry.Minutes;
  }
  std::sort(minutes.begin(), minutes.end());
  figures.Count = static_cast<int>(runs.size());
  // This truncates: 100 minutes over 3 runs gives 33, while the spread uses the exact mean of
  // 33.33.
  figures.Average = static_cast<int>(sum / figures.Count);
  figures.Median = Quantile(minutes, 0.5);
  figures.StandardDeviation = Spread(minutes, static_cast<double>(sum) / figures.Count);
  figures.LowerQuartile = Quantile(minutes, 0.25);
  figures.UpperQuartile = Quantile(minutes, 0.75);
  figures.Shortest = minutes.front();
  figures.Longest = minutes.back();
  figures.TrendPerYear = Trend(runs);
  figures.MinutesPerWh = MinutesPerWh(runs);
  figures.FullChargeMinutes = FullChargeMinutes(runs);
  // Searches from the back, so the last run with a measured capacity supplies it together with
  // that run's reported full energy.
  for (auto it = runs.rbegin(); it != runs.rend(); ++it) {
    if (!it->Run || !it->Run->MeasuredCapacityWh) continue;
    figures.MeasuredCapacityWh = it->Run->MeasuredCapacityWh;
    figures.ReportedFullWh = it->Run->EnergyFullWh;
    break;
  }
  return figures;
}
