#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Days since 1 January 1970 on the proleptic Gregorian calendar. A day beyond its month's end
// carries over into the next month, as the log's dates may have it.
std::int32_t CivilDays(int year, int month, int day);
// The date of such a day: its full year, month (1 to 12) and day of the month.
struct CivilDate {
  int Year;
  int Month;
  int Day;
};
CivilDate DateOfCivilDay(std::int32_t days);
// The same for a text that starts with an ISO 8601 date, "2026-12-16..."; empty if it does not.
std::optional<std::int32_t> CivilDays(std::string_view isoText);
