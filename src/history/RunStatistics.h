#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "history/HistoryRecords.h"
#include "history/LoggedRun.h"

// The figures of the statistics dialog for the runs of one mode. A figure that the runs cannot
// give (a spread of one run, a trend of one day, energy the battery never told) is empty.
struct RunStatistics {
  int Count = 0;
  // The list's average: the sum of the minutes divided by the count, the remainder dropped.
  int Average = 0;
  double Median = 0;
  // Of the runs as a sample (divided by n − 1); empty below two runs.
  std::optional<double> StandardDeviation;
  // The middle half of the runs lies between the quartiles (interpolated between runs).
  double LowerQuartile = 0;
  double UpperQuartile = 0;
  int Shortest = 0;
  int Longest = 0;
  // The slope of the least-squares line of minutes over the runs' dates, per year of 365.25
  // days; empty unless the runs lie on at least two days.
  std::optional<double> TrendPerYear;
  // Minutes of running per Wh drawn from the battery, over the runs that know both.
  std::optional<double> MinutesPerWh;
  // A run's minutes divided by the share of the charge it used, as if it had gone from full to
  // empty: the mean over the runs that used at least a fifth of the charge.
  std::optional<double> FullChargeMinutes;
  // The full energy as a share of the design energy (percent): the latest reading, and the
  // one nearest to a year before today, at most a month away.
  std::optional<double> WearNowPercent;
  std::optional<double> WearYearAgoPercent;
  // The mean error in minutes of the remaining time shown during the latest runs that ran until
  // the battery was empty (filled in from the history's minute samples, not from the runs).
  std::optional<double> EstimateErrorMinutes;
  // The capacity the latest run from 95 % or more to empty measured, and the full energy the
  // battery reported at that run.
  std::optional<double> MeasuredCapacityWh;
  std::optional<double> ReportedFullWh;
};

// today: days since 1970 (CivilDays) of the day the statistics are made.
RunStatistics ComputeRunStatistics(const std::vector<LoggedRun>& runs,
                                   const std::vector<WearSample>& wear, std::int32_t today);
