#pragma once

#include <cstdint>

// The date of a log entry. Year counts from 1900: 95 is 1995, 105 is 2005.
struct LogDate {
  std::int16_t Year = 0;
  std::int8_t Day = 0;
  std::int8_t Month = 0;
};
