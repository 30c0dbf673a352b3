#pragma once

#include <cstdint>

// Integers from 0 to 32767, from a linear congruential generator that starts from a given value.
class RandomGenerator {
 public:
  void Start(std::uint32_t value) { state_ = value; }
  int Next() {
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int>((state_ >> 16) & 0x7FFF);
  }

 private:
  std::uint32_t state_ = 1;
};
