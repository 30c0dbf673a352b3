/*
 * Formats hours and minutes as two zero-padded fields joined by a colon.
 */
#include "app/TimeText.h"

#include <cstdio>

std::string TimeText(int hours, int minutes) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", hours, minutes);
  return text;
}
