#pragma once

#include <cstdint>

// The date of a log entry. Year counts from 1900: 95 is 1995, 105 is 2005.
struct LogDate {
  std::int16_t Year = 0;
  std::int8_t Day = 0;
  std::int8_t Month = 0;

  // The year as the user reads it in a date: two digits, 95 for 1995 and 05 for 2005. Files
  // keep the count from 1900; only what is shown is cut to the century's years.
  int ShownYear() const { return (Year % 100 + 100) % 100; }
};
