#pragma once

#include <cstdint>

inline constexpr int RAND_LIMIT = 32767;

// Starts the platform's one random generator from a value (the program uses the time).
void Randomize(std::uint32_t value);
// The next random integer from 0 to RAND_LIMIT.
int Random();
