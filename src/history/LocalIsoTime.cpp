/*
 * Formats calendar seconds as local time through localtime_r, adding 1900 to the year and 1 to the
 * zero-based month.
 */
#include "history/LocalIsoTime.h"

#include <cstdio>
#include <ctime>

std::string LocalIsoTime(std::int64_t seconds) {
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&time, &local);
  char text[80];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", local.tm_year + 1900,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}
