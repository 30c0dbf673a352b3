#include "views/GermanNumber.h"

#include <cmath>
#include <cstdio>

std::string GermanNumber(double value, int decimals, bool wholeIfExact) {
  if (wholeIfExact && value == std::floor(value)) decimals = 0;
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string german = text;
  for (char& c : german) {
    if (c == '.') c = ',';
  }
  // Rounding can leave "-0" or "-0,0": a figure that shows as zero has no sign.
  if (german[0] == '-' && german.find_first_not_of("-0,") == std::string::npos) german.erase(0, 1);
  return german;
}
