#pragma once

#include <cstdint>

struct ActivityWindow;

// Load activity 0: sets 1000 black pixels at random places of the activity area.
void DrawPixelNoise(const ActivityWindow& target, std::int16_t& restart);
