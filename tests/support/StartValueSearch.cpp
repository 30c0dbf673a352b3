/*
 * Searches start values from 1 upwards, each with a fresh generator, for the first one whose draws
 * map to the wanted indices in order, and throws when none below the limit matches.
 */
#include "support/StartValueSearch.h"

#include <stdexcept>

#include "platform/kernel/RandomGenerator.h"

std::uint32_t FindStartValue(const std::vector<WantedIndex>& indices) {
  for (std::uint32_t value = 1; value < 50'000'000; ++value) {
    RandomGenerator generator;
    generator.Start(value);
    bool match = true;
    for (const WantedIndex& index : indices) {
      // A draw maps to an index as Bound × draw / 32768; e.g. Bound 6 and a draw of 16384 give 3.
      const int drawn = index.Bound * generator.Next() / 32768;
      // An entry with Wanted -1 still uses up a draw, which keeps later positions in step.
      if (index.Wanted != -1 && drawn != index.Wanted) {
        match = false;
        break;
      }
    }
    if (match) return value;
  }
  throw std::runtime_error("no start value gives these random indices");
}
