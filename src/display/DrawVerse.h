#pragma once

#include <cstdint>

struct ActivityWindow;

// Bytes of one verse line: the longest line, 28 characters and the line feed, fits with its
// terminator. The texts are UTF-8, but no line that holds an umlaut comes near that length.
inline constexpr int VerseLineSize = 30;
inline constexpr int VerseLineCount = 5;

// The verse being typed: five terminated lines, each ending in a line feed.
extern char VerseLines[VerseLineCount][VerseLineSize];
// The line being typed; VerseLineCount once the whole verse is out.
extern std::int16_t VerseLine;
// How many characters (not bytes) of the current line the next call shows; 1 at a line's start.
extern std::int16_t VerseColumn;

// Load activity 3: composes a random five-line verse at the start of a period and types it,
// one more character per call.
void DrawVerse(const ActivityWindow& target, std::int16_t& restart);
