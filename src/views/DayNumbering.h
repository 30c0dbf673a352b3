#pragma once

#include <cstdint>

// The chart's day numbers: days since 1 January 1994 on the real calendar, so that 1 March 1996
// is day 790 and 31 December 1999 day 2190; earlier days are negative.
class DayNumbering {
 public:
  // The day number of a date (full year, month 1 to 12, day of the month). A month or day
  // outside its range carries over into the neighbouring months and years, so every date that
  // a log file can hold has a number.
  static std::int32_t DayNumber(int year, int month, int day);
  // The full year and the month (1 to 12) that a day number falls in.
  static void YearAndMonth(std::int32_t dayNumber, int& year, int& month);
};
