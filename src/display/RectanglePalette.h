#pragma once

#include <cstdint>

// The colours of the random rectangles as three parallel tables; only the low byte of each
// value counts.
struct RectanglePaletteTables {
  static constexpr int Size = 14;
  std::int16_t Red[Size];
  std::int16_t Green[Size];
  std::int16_t Blue[Size];
};

inline constexpr RectanglePaletteTables RectanglePalette{
    {128, 255, 0, 0, 0, 0, 0, 0, 128, 255, 128, 255, 128, 255},
    {0, 0, 128, 255, 0, 0, 128, 255, 128, 255, 0, 0, 128, 255},
    {0, 0, 0, 0, 128, 255, 128, 255, 0, 0, 128, 255, 128, 255},
};
