#pragma once

#include <cstdint>

struct ActivityWindow;

// Load activity 2: one filled rectangle of random place, size and colour per call, on an area
// that the period's first call paints white.
void DrawRandomRectangle(const ActivityWindow& target, std::int16_t& restart);
