#pragma once

#include <string>

// A figure as German text: a decimal comma, the given number of decimals; with wholeIfExact a
// whole number shows without them ("120", "120,5").
std::string GermanNumber(double value, int decimals, bool wholeIfExact = false);
