/*
 * Converts between day numbers and dates by shifting the civil day count by that of 1 January
 * 1994, worked out once at start-up.
 */
#include "views/DayNumbering.h"

#include "history/CivilDays.h"

namespace {

const std::int32_t kFirstDay = CivilDays(1994, 1, 1);

}  // namespace

std::int32_t DayNumbering::DayNumber(int year, int month, int day) {
  return CivilDays(year, month, day) - kFirstDay;
}

void DayNumbering::YearAndMonth(std::int32_t dayNumber, int& year, int& month) {
  const CivilDate date = DateOfCivilDay(dayNumber + kFirstDay);
  year = date.Year;
  month = date.Month;
}
