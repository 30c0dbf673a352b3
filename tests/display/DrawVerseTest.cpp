/*
 * Drives DrawVerse through whole verses. StartVerse finds a start value whose random draws are the
 * wanted indices, and its first call composes VerseLines and types one character. After each call,
 * the test reads the globals VerseLine and VerseColumn. VerseColumn is the 1-based place of the
 * next character: it is 2 after the first character is typed and 1 after a line feed. Expected
 * renders a prefix on a separate GdiCanvas, with the font and place these tests require, for a
 * pixel-by-pixel comparison.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "display/DrawVerse.h"
#include "platform/context/Platform.h"
#include "platform/gdi/GdiApi.h"
#include "platform/kernel/RandomApi.h"
#include "support/ActivityCanvas.h"
#include "support/GdiCanvas.h"
#include "support/StartValueSearch.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

std::vector<std::string> Lines() {
  return std::vector<std::string>(std::begin(VerseLines), std::end(VerseLines));
}

class DrawVerseTest : public ::testing::Test {
 protected:
  static constexpr int kToolBar = 34;

  // Composes the verse that these eight random indices choose, with the period's first call.
  void StartVerse(const std::vector<WantedIndex>& indices) {
    Randomize(FindStartValue(indices));
    std::int16_t restart = 1;
    Call(restart);
    EXPECT_EQ(restart, 0);
  }
  void Call() {
    std::int16_t restart = 0;
    Call(restart);
  }
  void Call(std::int16_t& restart) {
    // The client is whitened before every call, so a matching picture shows that each call redraws
    // its line's whole prefix.
    canvas.Fill(canvas.Client(), kWhite);
    DrawVerse(canvas.Target(), restart);
  }
  // What the window shows after a call that typed `text` as line `line`.
  PixelGrid Expected(int line, const std::string& text) const {
    GdiCanvas reference(canvas.Client().right, canvas.Client().bottom);
    LOGFONT description;
    // lfHeight 19 in Courier New is the font the verse must match; the face name is copied into
    // the fixed-size array.
    description.lfHeight = 19;
    std::strcpy(description.lfFaceName, "Courier New");
    HFONT font = CreateFontIndirect(&description);
    HGDIOBJ old = SelectObject(reference.Dc(), font);
    SetBkMode(reference.Dc(), TRANSPARENT);
    TextOut(reference.Dc(), 8, kToolBar + 4 + 18 * line, text.c_str(),
            static_cast<int>(text.size()));
    // Selecting the old font back before deleting the new one leaves no font behind on the
    // reference canvas.
    SelectObject(reference.Dc(), old);
    DeleteObject(font);
    PixelGrid grid{canvas.Client().right, canvas.Client().bottom, {}};
    for (int y = 0; y < grid.Height; ++y) {
      // Pixels are pushed in row-major order, so the vector lines up with the one that
      // canvas.Pixels gives.
      for (int x = 0; x < grid.Width; ++x) grid.Pixels.push_back(reference.At(x, y));
    }
    return grid;
  }

  Platform platform{{.manualClock = true, .startSeconds = 0, .scriptedUser = true}};
  ActivityCanvas canvas{320, 150, kToolBar, 20};
};

// Phrase 1, ending 1, phrase 2, ending 2, ... : the longest first line and three umlauts.
const std::vector<WantedIndex> kLongVerse = {{5, 3}, {5, 3}, {5, 0}, {3, 1},
                                             {5, 4}, {3, 2}, {5, 3}, {4, 0}};

TEST_F(DrawVerseTest, TheFirstCallComposesTheVerseAndTypesItsFirstCharacter) {
  StartVerse(kLongVerse);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Teufel in Menschengestalt...\n",
                                               "mich verführend -\n", "Tränen des Abschieds...\n",
                                               "für immer.\n", "....................\n"}));
  EXPECT_EQ(VerseLine, 0);
  // After one call, 'T' has been typed and the next character is the second.
  EXPECT_EQ(VerseColumn, 2);
  const PixelGrid shown = canvas.Pixels();
  EXPECT_GT(shown.Count(kBlack), 0);
  EXPECT_EQ(shown.Pixels, Expected(0, "T").Pixels);
}

TEST_F(DrawVerseTest, EachLineTakesOneCallPerCharacterAndOneForItsLineFeed) {
  StartVerse(kLongVerse);
  // Visible characters, umlauts counted once: 28, 17, 23, 10 and 20.
  const int callsPerLine[] = {29, 18, 24, 11, 21};
  // The first call, made in StartVerse, is already counted.
  int calls = 1;
  int expected = 0;
  for (int line = 0; line < 5; ++line) {
    while (VerseLine == line) {
      Call();
      ++calls;
    }
    expected += callsPerLine[line];
    EXPECT_EQ(calls, expected) << "line " << line;
  }
}

int Characters(const std::string& utf8) {
  int characters = 0;
  // Only bytes that are not UTF-8 continuation bytes (10xxxxxx) are counted. So "ü" counts once,
  // and "mich verfü" counts 10.
  for (unsigned char c : utf8) characters += (c & 0xC0) != 0x80 ? 1 : 0;
  return characters;
}

TEST_F(DrawVerseTest, EveryCallShowsTheWholePrefixInItsLinesPlace) {
  StartVerse(kLongVerse);
  struct Checkpoint {
    int line;
    std::string prefix;
  };
  const Checkpoint checkpoints[] = {{0, "Teufel in Menschengestalt..."},
                                    {1, "m"},
                                    {1, "mich verfü"},
                                    {1, "mich verführ"},
                                    {2, "Trä"},
                                    {3, "fü"},
                                    {3, "für immer."},
                                    {4, "."},
                                    {4, "...................."}};
  for (const Checkpoint& checkpoint : checkpoints) {
    // Calls are made until the next character to type is the last one of the prefix; the call
    // after the loop types it. The guard stops the test if that state never comes within 120
    // calls.
    for (int guard = 0;
         VerseLine != checkpoint.line || VerseColumn != Characters(checkpoint.prefix); ++guard) {
      ASSERT_LT(guard, 120) << checkpoint.prefix;
      Call();
    }
    Call();
    EXPECT_EQ(canvas.Pixels().Pixels, Expected(checkpoint.line, checkpoint.prefix).Pixels)
        << checkpoint.prefix;
  }
}

TEST_F(DrawVerseTest, TheLineFeedCallDrawsNothingAndMovesToTheNextLine) {
  StartVerse({{5, 4}, {5, 0}});  // "Prophet" with no ending
  EXPECT_EQ(std::string(VerseLines[0]), "Prophet\n");
  // Calls 2 to 7 type the remaining six characters of "Prophet", so the eighth call meets the line
  // feed.
  for (int call = 2; call <= 7; ++call) Call();
  EXPECT_EQ(canvas.Pixels().Pixels, Expected(0, "Prophet").Pixels);
  Call();  // the eighth
  EXPECT_EQ(canvas.Pixels().Count(kBlack), 0);
  EXPECT_EQ(VerseLine, 1);
  EXPECT_EQ(VerseColumn, 1);
}

TEST_F(DrawVerseTest, AfterTheLastLineFeedTheVerseStaysQuietUntilTheNextPeriod) {
  StartVerse(kLongVerse);
  // 1 + 102 = 103 calls, the total of all five lines, so the verse has moved past its last line.
  for (int call = 1; call < 103; ++call) Call();
  EXPECT_EQ(VerseLine, 5);
  const GdiCounts before = LiveGdiObjects();
  for (int call = 0; call < 50; ++call) {
    Call();
    ASSERT_EQ(canvas.Pixels().Count(kBlack), 0);
  }
  EXPECT_EQ(VerseLine, 5);
  EXPECT_EQ(LiveGdiObjects(), before);

  StartVerse({{5, 4}, {5, 0}});
  EXPECT_EQ(VerseLine, 0);
  EXPECT_EQ(canvas.Pixels().Pixels, Expected(0, "P").Pixels);
}

}  // namespace
