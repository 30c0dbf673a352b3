#include <gtest/gtest.h>

#include <QFontInfo>
#include <cstring>
#include <string>

#include "platform/core/Platform.h"
#include "platform/gdi/FontResolver.h"
#include "platform/gdi/GdiApi.h"
#include "platform/gdi/OverstrikeGlyphs.h"
#include "support/GdiCanvas.h"

namespace {

constexpr COLORREF kGrey = RGB(192, 192, 192);
constexpr COLORREF kTeal = RGB(0, 128, 128);

class GdiTextTest : public ::testing::Test {
 protected:
  Platform platform{{.manualClock = true, .startSeconds = 0, .scriptedUser = true}};
};

// A font made from a face name and a height, deleted again at the end of the scope.
class ScopedFont {
 public:
  ScopedFont(const char* face, int height) {
    LOGFONT description;
    description.lfHeight = height;
    std::strcpy(description.lfFaceName, face);
    font_ = CreateFontIndirect(&description);
  }
  ~ScopedFont() { DeleteObject(font_); }
  HFONT Get() const { return font_; }

 private:
  HFONT font_;
};

// The smallest box around the pixels that are not the background colour.
RECT Ink(const GdiCanvas& canvas, int width, int height, COLORREF background) {
  RECT box{width, height, -1, -1};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (canvas.At(x, y) == background) continue;
      box.left = std::min(box.left, x);
      box.top = std::min(box.top, y);
      box.right = std::max(box.right, x + 1);
      box.bottom = std::max(box.bottom, y + 1);
    }
  }
  return box;
}

TEST_F(GdiTextTest, FaceNamesResolveToTheLiberationFaces) {
  LOGFONT arial;
  std::strcpy(arial.lfFaceName, "Arial");
  arial.lfHeight = 40;
  EXPECT_EQ(QFontInfo(FontResolver::Resolve(arial)).family(), "Liberation Sans");
  LOGFONT courier;
  std::strcpy(courier.lfFaceName, "Courier New");
  courier.lfHeight = 19;
  EXPECT_EQ(QFontInfo(FontResolver::Resolve(courier)).family(), "Liberation Mono");
}

TEST_F(GdiTextTest, PositiveHeightIsTheCellHeightNegativeTheCharacterHeight) {
  GdiCanvas canvas(4, 4);
  for (int cell : {13, 19, 40}) {
    ScopedFont font("Arial", cell);
    HGDIOBJ old = SelectObject(canvas.Dc(), font.Get());
    SIZE size;
    GetTextExtentPoint(canvas.Dc(), "Hg", 2, &size);
    EXPECT_LE(size.cy, cell);
    EXPECT_GE(size.cy, cell - 1);
    SelectObject(canvas.Dc(), old);
  }
  ScopedFont character("Arial", -30);
  HGDIOBJ old = SelectObject(canvas.Dc(), character.Get());
  EXPECT_GT(HIWORD(GetTextExtent(canvas.Dc(), "Hg", 2)), 30);
  SelectObject(canvas.Dc(), old);
}

TEST_F(GdiTextTest, CourierNewIsMonospacedAndWidthsAddUp) {
  GdiCanvas canvas(4, 4);
  ScopedFont font("Courier New", MulDiv(14, GetDeviceCaps(canvas.Dc(), LOGPIXELSY), 72));
  HGDIOBJ old = SelectObject(canvas.Dc(), font.Get());
  int one = LOWORD(GetTextExtent(canvas.Dc(), "i", 1));
  EXPECT_GT(one, 0);
  EXPECT_EQ(LOWORD(GetTextExtent(canvas.Dc(), "WWWW", 4)), 4 * one);
  EXPECT_EQ(LOWORD(GetTextExtent(canvas.Dc(), "iiii", -1)), 4 * one);
  SelectObject(canvas.Dc(), old);
}

TEST_F(GdiTextTest, TransparentTextLeavesTheBackgroundAndDrawsExactColours) {
  GdiCanvas canvas(80, 30);
  HBRUSH grey = CreateSolidBrush(kGrey);
  RECT all{0, 0, 80, 30};
  FillRect(canvas.Dc(), &all, grey);
  DeleteObject(grey);
  SetBkMode(canvas.Dc(), TRANSPARENT);
  HGDIOBJ old = SelectObject(canvas.Dc(), GetStockObject(ANSI_VAR_FONT));
  TextOut(canvas.Dc(), 3, 3, " bereit", 7);
  SelectObject(canvas.Dc(), old);
  // Only grey and black pixels: no antialiasing, no background box.
  int black = canvas.Count(RGB(0, 0, 0));
  EXPECT_GT(black, 20);
  EXPECT_EQ(black + canvas.Count(kGrey), 80 * 30);
  // The ink lies within the text cell at (3, 3).
  RECT ink = Ink(canvas, 80, 30, kGrey);
  SIZE cell;
  GetTextExtentPoint(canvas.Dc(), " bereit", 7, &cell);
  EXPECT_GE(ink.left, 3);
  EXPECT_GE(ink.top, 3);
  EXPECT_LE(ink.right, 3 + cell.cx);
  EXPECT_LE(ink.bottom, 3 + cell.cy);
}

TEST_F(GdiTextTest, OpaqueTextFillsItsCellWithTheBackgroundColour) {
  GdiCanvas canvas(60, 30);
  SetBkColor(canvas.Dc(), kGrey);
  SetTextColor(canvas.Dc(), kTeal);
  TextOut(canvas.Dc(), 5, 5, "ab", 2);
  SIZE cell;
  GetTextExtentPoint(canvas.Dc(), "ab", 2, &cell);
  EXPECT_EQ(canvas.Count(kGrey) + canvas.Count(kTeal), cell.cx * cell.cy);
  EXPECT_GT(canvas.Count(kTeal), 0);
  EXPECT_EQ(canvas.At(5, 5), kGrey);
  EXPECT_EQ(canvas.At(5 + cell.cx - 1, 5 + cell.cy - 1), kGrey);
  EXPECT_EQ(canvas.At(5 + cell.cx, 5), RGB(255, 255, 255));
  EXPECT_EQ(canvas.At(4, 5), RGB(255, 255, 255));
}

struct AlignCase {
  const char* name;
  UINT align;
};

class GdiTextAlignTest : public GdiTextTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(GdiTextAlignTest, PlacesTheCellAroundTheReferencePoint) {
  const UINT align = GetParam().align;
  GdiCanvas canvas(120, 80);
  ScopedFont font("Arial", 30);
  HGDIOBJ old = SelectObject(canvas.Dc(), font.Get());
  SetBkColor(canvas.Dc(), kGrey);
  SetTextColor(canvas.Dc(), kGrey);
  SIZE cell;
  GetTextExtentPoint(canvas.Dc(), "Zelle", 5, &cell);
  EXPECT_EQ(SetTextAlign(canvas.Dc(), align), TA_LEFT | TA_TOP);
  TextOut(canvas.Dc(), 60, 40, "Zelle", 5);
  SelectObject(canvas.Dc(), old);
  // With the same text and background colour, the opaque cell shows as one grey box.
  RECT box = Ink(canvas, 120, 80, RGB(255, 255, 255));
  EXPECT_EQ(box.right - box.left, cell.cx);
  EXPECT_EQ(box.bottom - box.top, cell.cy);
  switch (align & TA_CENTER) {
    case TA_LEFT:
      EXPECT_EQ(box.left, 60);
      break;
    case TA_RIGHT:
      EXPECT_EQ(box.right, 60);
      break;
    case TA_CENTER:
      EXPECT_EQ(box.left, 60 - cell.cx / 2);
      break;
  }
  switch (align & TA_BASELINE) {
    case TA_TOP:
      EXPECT_EQ(box.top, 40);
      break;
    case TA_BOTTOM:
      EXPECT_EQ(box.bottom, 40);
      break;
    case TA_BASELINE:
      // The baseline lies inside the cell, nearer its bottom.
      EXPECT_LT(box.top, 40);
      EXPECT_GT(box.bottom, 40);
      EXPECT_LT(box.bottom - 40, 40 - box.top);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Alignments, GdiTextAlignTest,
                         ::testing::Values(AlignCase{"LeftTop", TA_LEFT | TA_TOP},
                                           AlignCase{"CenterTop", TA_CENTER | TA_TOP},
                                           AlignCase{"RightBaseline", TA_RIGHT | TA_BASELINE},
                                           AlignCase{"CenterBaseline", TA_CENTER | TA_BASELINE},
                                           AlignCase{"LeftBottom", TA_LEFT | TA_BOTTOM}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GdiTextTest, TextIsUtf8AndACutCharacterIsLeftOut) {
  EXPECT_EQ(FontResolver::Decode("f\xC3\xBCr", 4), QString::fromUtf8("für"));
  EXPECT_EQ(FontResolver::Decode("f\xC3\xBCr", 2), "f");
  EXPECT_EQ(FontResolver::Decode("f\xC3\xBCr", 3), QString::fromUtf8("fü"));
  // Single-byte Western text still shows its umlauts.
  EXPECT_EQ(FontResolver::Decode("f\xFCr", 3), QString::fromUtf8("für"));
}

// How many black pixels the text leaves, drawn in the dialogs' bold font or in its regular
// weight, with the box around them and the text's width.
struct Drawn {
  int ink;
  RECT box;
  int width;
};

Drawn DrawInDialogFont(const char* text, int weight) {
  LOGFONT description;
  GetObject(GetStockObject(SYSTEM_FONT), sizeof description, &description);
  description.lfWeight = weight;
  HFONT font = CreateFontIndirect(&description);
  GdiCanvas canvas(60, 20);
  HGDIOBJ old = SelectObject(canvas.Dc(), font);
  SetBkMode(canvas.Dc(), TRANSPARENT);
  TextOut(canvas.Dc(), 0, 0, text, static_cast<int>(std::strlen(text)));
  const Drawn drawn{canvas.Count(RGB(0, 0, 0)), Ink(canvas, 60, 20, RGB(255, 255, 255)),
                    LOWORD(GetTextExtent(canvas.Dc(), text, static_cast<int>(std::strlen(text))))};
  SelectObject(canvas.Dc(), old);
  DeleteObject(font);
  return drawn;
}

TEST_F(GdiTextTest, APercentSignInBoldTextIsBoldAndKeepsItsPlace) {
  // The face's hinting alone draws it in one-pixel strokes, as heavy as the regular weight.
  const Drawn bold = DrawInDialogFont("%", FW_BOLD);
  const Drawn regular = DrawInDialogFont("%", FW_NORMAL);
  EXPECT_GE(bold.ink * 5, regular.ink * 6) << bold.ink << " against " << regular.ink;
  // Drawn a second time one pixel to the right, as bold made from a regular face overhangs.
  EXPECT_LE(bold.box.right, bold.width + 1);
  // Within a text it is drawn heavier where it stands, and the text keeps its width.
  const Drawn figure = DrawInDialogFont("80 %", FW_BOLD);
  const Drawn digits = DrawInDialogFont("80 ", FW_BOLD);
  EXPECT_EQ(figure.ink - digits.ink, bold.ink);
  EXPECT_EQ(figure.width - digits.width, bold.width);
  // Regular text is left as the face draws it.
  EXPECT_FALSE(OverstrikeGlyphs::Thin(FontResolver::Resolve(LOGFONT{}), QChar(u'%')));
}

}  // namespace
