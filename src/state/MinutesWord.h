#pragma once

// "Minute" after 1, "Minuten" after every other count, as German reads a number of minutes.
inline const char* MinutesWord(int minutes) {
  return minutes == 1 ? "Minute" : "Minuten";
}
