#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "history/LoggedRun.h"

// The minutes of the runs on each of the 30 days up to today (CivilDays) as bars, an <svg>
// element. Empty without runs in those days.
std::string DailyMinutesChart(const std::vector<LoggedRun>& runs, std::int32_t today);

// The days of the report's latest runs: today and the 29 before.
inline constexpr std::int32_t kReportDays = 30;
