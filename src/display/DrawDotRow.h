#pragma once

#include <cstdint>

struct ActivityWindow;

// Calls of DrawDotRow since its period began.
extern std::int16_t DotCallCount;

// Load activity 1: on every second call writes the scratch file "dummy.txt" and removes it
// again, and draws a centred row of dots that grows over the minute.
void DrawDotRow(const ActivityWindow& target, std::int16_t& restart);
