#include "views/DayNumbering.h"

namespace {

// Days from 1 March of year 0 of the proleptic Gregorian calendar, counted in 400-year eras of
// 146097 days; a year runs from March so that the leap day comes last.
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
  year -= month <= 2 ? 1 : 0;
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const std::int64_t yearOfEra = year - era * 400;
  const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra;
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0);
}

const std::int64_t kFirstDay = DaysFromCivil(1994, 1, 1);

}  // namespace

std::int32_t DayNumbering::DayNumber(int year, int month, int day) {
  const std::int64_t monthIndex = static_cast<std::int64_t>(month) - 1;
  const std::int64_t fullYear = year + FloorDiv(monthIndex, 12);
  const int monthOfYear = static_cast<int>(monthIndex - FloorDiv(monthIndex, 12) * 12) + 1;
  return static_cast<std::int32_t>(DaysFromCivil(fullYear, monthOfYear, 1) + day - 1 - kFirstDay);
}

void DayNumbering::YearAndMonth(std::int32_t dayNumber, int& year, int& month) {
  const std::int64_t days = dayNumber + kFirstDay;
  const std::int64_t era = FloorDiv(days, 146097);
  const std::int64_t dayOfEra = days - era * 146097;
  const std::int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
  month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}
