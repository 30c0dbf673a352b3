#pragma once

#include <cstdint>
#include <vector>

// One random index that a test wants: below Bound, equal to Wanted (or any when Wanted is -1).
struct WantedIndex {
  int Bound;
  int Wanted;
};

// The first start value for Randomize whose next random indices come out as wanted, in order;
// found by running the platform's generator over start values from 1 upwards.
std::uint32_t FindStartValue(const std::vector<WantedIndex>& indices);
