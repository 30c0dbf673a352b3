#pragma once

#include <cstdint>

#include "platform/kernel/RandomApi.h"

// A random index from 0 to n - 1: n times a random number, divided by 32768 with a 32-bit
// product and truncation, so that every activity draws its numbers the same way.
inline int RandomIndex(int n) {
  return static_cast<int>(static_cast<std::int32_t>(n) * Random() / 32768);
}
