#include "display/DrawVerse.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "display/ActivityWindow.h"
#include "display/PointFont.h"
#include "display/RandomIndex.h"
#include "platform/window/WindowApi.h"

char VerseLines[VerseLineCount][VerseLineSize] = {};
std::int16_t VerseLine = 0;
std::int16_t VerseColumn = 1;

namespace {

constexpr const char* kLine1[] = {"Traurige Mitternacht", "Feurige Augen", "Vogel oder Satan",
                                  "Teufel in Menschengestalt", "Prophet"};
constexpr const char* kLine2[] = {"mich verführend", "betörte mich", "ruhig sitzend",
                                  "niemals zaudernd", "verbrannte"};
constexpr const char* kLine3[] = {"und meine Seele", "Dunkelheit dort", "bald vergessen",
                                  "Quoth der Rabe", "Tränen des Abschieds"};
constexpr const char* kLine4[] = {"nichts mehr", "doch wer", "langsam kriechend", "für immer",
                                  "nimmermehr"};
constexpr const char* kEnd1[] = {"", ",", " -", "...", ":"};
constexpr const char* kEnd23[] = {",", " -", "..."};
constexpr const char* kEnd4[] = {".", "?", "!", "..."};
constexpr const char* kLine5 = "....................";

template <std::size_t N>
constexpr std::size_t Longest(const char* const (&texts)[N]) {
  std::size_t longest = 0;
  for (const char* text : texts) longest = std::max(longest, std::string_view(text).size());
  return longest;
}

// Phrase, ending, line feed and terminator, in bytes.
static_assert(Longest(kLine1) + Longest(kEnd1) + 2 <= VerseLineSize);
static_assert(Longest(kLine2) + Longest(kEnd23) + 2 <= VerseLineSize);
static_assert(Longest(kLine3) + Longest(kEnd23) + 2 <= VerseLineSize);
static_assert(Longest(kLine4) + Longest(kEnd4) + 2 <= VerseLineSize);
static_assert(std::string_view(kLine5).size() + 2 <= VerseLineSize);

template <std::size_t P, std::size_t E>
void ComposeLine(char* line, const char* const (&phrases)[P], const char* const (&endings)[E]) {
  // The phrase is drawn before its ending.
  const char* phrase = phrases[RandomIndex(P)];
  const char* ending = endings[RandomIndex(E)];
  std::snprintf(line, VerseLineSize, "%s%s\n", phrase, ending);
}

void ComposeVerse() {
  VerseLine = 0;
  VerseColumn = 1;
  ComposeLine(VerseLines[0], kLine1, kEnd1);
  ComposeLine(VerseLines[1], kLine2, kEnd23);
  ComposeLine(VerseLines[2], kLine3, kEnd23);
  ComposeLine(VerseLines[3], kLine4, kEnd4);
  std::snprintf(VerseLines[4], VerseLineSize, "%s\n", kLine5);
}

// Bytes taken by the first `characters` UTF-8 characters of a terminated text (fewer when the
// text ends first), so that typing never splits an umlaut.
int PrefixBytes(const char* text, int characters) {
  int bytes = 0;
  for (int i = 0; i < characters && text[bytes] != '\0'; ++i) {
    ++bytes;
    while ((static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) ++bytes;
  }
  return bytes;
}

void TypeLine(const ActivityWindow& target, const char* text, int length) {
  HDC dc = GetDC(target.Window);
  HFONT font = CreatePointFont(dc, "Courier New", 14);
  HGDIOBJ oldFont = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextAlign(dc, TA_LEFT | TA_TOP);
  // Lines stand 18 pixels apart whatever height the font turns out to have.
  TextOut(dc, 8, target.ToolBarHeight + VerseLine * 18 + 4, text, length);
  SelectObject(dc, oldFont);
  ReleaseDC(target.Window, dc);
  DeleteObject(font);
}

}  // namespace

void DrawVerse(const ActivityWindow& target, std::int16_t& restart) {
  if (restart) {
    ComposeVerse();
    restart = 0;
  }
  // The whole verse is out; the rest of the period stays quiet.
  if (VerseLine >= VerseLineCount) return;

  const char* line = VerseLines[VerseLine];
  const int shown = PrefixBytes(line, VerseColumn);
  const int before = PrefixBytes(line, VerseColumn - 1);
  // The line feed, or a line that ended without one, moves on to the next line.
  if (shown == before || line[before] == '\n') {
    ++VerseLine;
    VerseColumn = 1;
    return;
  }
  if (!IsEmptyArea(target.Area())) TypeLine(target, line, shown);
  ++VerseColumn;
}
