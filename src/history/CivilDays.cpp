#include "history/CivilDays.h"

#include <charconv>

std::int32_t CivilDays(int year, int month, int day) {
  // Months outside 1 to 12 move the year, so every log date has a day.
  year += (month - 1 >= 0 ? month - 1 : month - 12) / 12;
  month = ((month - 1) % 12 + 12) % 12 + 1;
  // Counted from 1 March, so that the leap day ends the counting year.
  const int y = month <= 2 ? year - 1 : year;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yearOfEra = y - era * 400;
  const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468 + (day - 1);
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
