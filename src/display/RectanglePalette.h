#pragma once

#include <cstdint>

// The colours of the random rectangles as three parallel tables; only the low byte of each
// value counts.
struct RectanglePaletteTables {
  static constexpr int kSize = 14;
  std::int16_t Red[kSize];
  std::int16_t Green[kSize];
  std::int16_t Blue[kSize];
};

inline constexpr RectanglePaletteTables RectanglePalette{
    {128, 255, 0, 0, 0, 0, 0, 0, 128, 255, 128, 255, 128, 255},
    {0, 0, 128, 255, 0, 0, 128, 255, 128, 255, 0, 0, 128, 255},
    {0, 0, 0, 0, 128, 255, 128, 255, 0, 0, 128, 255, 128, 255},
};
