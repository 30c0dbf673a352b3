#include "history/CivilDays.h"

#include <charconv>

std::int32_t CivilDays(int year, int month, int day) {
  // Months outside 1 to 12 move the year, so every log date has a day. Counted in 64 bits: a
  // date read from a file may lie far outside the calendar anyone uses.
  const std::int64_t fullYear =
      std::int64_t{year} + (month - 1 >= 0 ? month - 1 : std::int64_t{month} - 12) / 12;
  month = ((month - 1) % 12 + 12) % 12 + 1;
  // Counted from 1 March, so that the leap day ends the counting year.
  const std::int64_t y = month <= 2 ? fullYear - 1 : fullYear;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yearOfEra = y - era * 400;
  const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return static_cast<std::int32_t>(era * 146097 + dayOfEra - 719468 + (std::int64_t{day} - 1));
}

CivilDate DateOfCivilDay(std::int32_t days) {
  // The inverse of the count above, in 400-year eras of 146097 days from 1 March of year 0.
  const std::int64_t shifted = std::int64_t{days} + 719468;
  const std::int64_t era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
  const std::int64_t dayOfEra = shifted - era * 146097;
  const std::int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
  const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  return {static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0)), month, day};
}

std::optional<std::int32_t> CivilDays(std::string_view isoText) {
  if (isoText.size() < 10 || isoText[4] != '-' || isoText[7] != '-') return std::nullopt;
  int parts[3];
  const std::string_view fields[3] = {isoText.substr(0, 4), isoText.substr(5, 2),
                                      isoText.substr(8, 2)};
  for (int i = 0; i < 3; ++i) {
    const char* end = fields[i].data() + fields[i].size();
    auto [ptr, error] = std::from_chars(fields[i].data(), end, parts[i]);
    if (error != std::errc() || ptr != end) return std::nullopt;
  }
  return CivilDays(parts[0], parts[1], parts[2]);
}
