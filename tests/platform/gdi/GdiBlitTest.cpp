/*
 * Tests BitBlt, PatBlt and SetPixel on a GdiCanvas, a white surface whose pixels are read back
 * with At, Count and Picture. The 4x3 bitmap resource GDITEST is loaded and selected into a memory
 * context compatible with the canvas, then copied with different raster operations; kPicture lists
 * its colours row by row. Each test selects the old objects back before deleting the context and
 * the bitmap.
 */
#include <gtest/gtest.h>

#include "platform/context/Platform.h"
#include "platform/gdi/GdiApi.h"
#include "support/GdiCanvas.h"

namespace {

constexpr COLORREF kGrey = RGB(192, 192, 192);
constexpr COLORREF kDarkRed = RGB(128, 0, 0);

class GdiBlitTest : public ::testing::Test {
 protected:
  // A new Platform is built for every test, with a manual clock and a scripted user.
  Platform platform{{.manualClock = true, .startSeconds = 0, .scriptedUser = true}};
};

// The test picture: red, green, blue, white / black, dark red, light grey, dark grey / teal,
// yellow, navy, magenta.
const COLORREF kPicture[3][4] = {
    {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 255)},
    {RGB(0, 0, 0), kDarkRed, kGrey, RGB(128, 128, 128)},
    {RGB(0, 128, 128), RGB(255, 255, 0), RGB(0, 0, 128), RGB(255, 0, 255)},
};

TEST_F(GdiBlitTest, SourceCopyCopiesEveryPixelExactly) {
  GdiCanvas canvas(8, 6);
  HBITMAP picture = LoadBitmap(0, "GDITEST");
  HDC memory = CreateCompatibleDC(canvas.Dc());
  HGDIOBJ old = SelectObject(memory, picture);
  // The whole 4x3 picture goes to (2, 1), so picture pixel (x, y) lands at (2 + x, 1 + y).
  EXPECT_TRUE(BitBlt(canvas.Dc(), 2, 1, 4, 3, memory, 0, 0, SRCCOPY));
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(canvas.At(2 + x, 1 + y), kPicture[y][x]) << x << y;
  }
  // 48 canvas pixels, 12 of them overwritten, one of those white again: 48 - 12 + 1 = 37.
  EXPECT_EQ(canvas.Count(RGB(255, 255, 255)), 8 * 6 - 12 + 1);  // the picture has one white
  SelectObject(memory, old);
  DeleteDC(memory);
  DeleteObject(picture);
  // Only the canvas's bitmap is left, so loading, selecting and deleting the picture left nothing
  // behind.
  EXPECT_EQ(LiveGdiObjects().bitmaps, 1);  // the canvas's own
}

TEST_F(GdiBlitTest, MergeCopyCombinesTheSourceWithTheBrushByAnd) {
  GdiCanvas canvas(4, 3);
  HBITMAP picture = LoadBitmap(0, "GDITEST");
  HDC memory = CreateCompatibleDC(canvas.Dc());
  HGDIOBJ old = SelectObject(memory, picture);
  // MERGECOPY takes the brush from the destination context, so the light grey brush is selected
  // into the canvas.
  HGDIOBJ oldBrush = SelectObject(canvas.Dc(), GetStockObject(LTGRAY_BRUSH));
  BitBlt(canvas.Dc(), 0, 0, 4, 3, memory, 0, 0, MERGECOPY);
  EXPECT_EQ(canvas.At(3, 0), kGrey);           // white AND light grey
  EXPECT_EQ(canvas.At(1, 1), kDarkRed);        // dark red stays
  EXPECT_EQ(canvas.At(0, 0), RGB(192, 0, 0));  // red dims
  EXPECT_EQ(canvas.At(0, 1), RGB(0, 0, 0));    // black stays
  // Dark grey 128 AND 192 is 128 in each channel (0x80 & 0xC0 = 0x80).
  EXPECT_EQ(canvas.At(3, 1), RGB(128, 128, 128));
  SelectObject(canvas.Dc(), oldBrush);
  SelectObject(memory, old);
  DeleteDC(memory);
  DeleteObject(picture);
}

TEST_F(GdiBlitTest, SourceOutsideItsBitmapAndDestinationOutsideAreLeftAlone) {
  GdiCanvas canvas(6, 4);
  HBITMAP picture = LoadBitmap(0, "GDITEST");
  HDC memory = CreateCompatibleDC(canvas.Dc());
  HGDIOBJ old = SelectObject(memory, picture);
  // Half of the copy hangs off the picture's right edge and off the canvas's bottom.
  BitBlt(canvas.Dc(), 0, 2, 4, 3, memory, 2, 0, SRCCOPY);
  // Source columns 2 and 3 exist: row 0 gives blue and white at destination columns 0 and 1, and
  // row 1 gives light grey and dark grey. Source columns 4 and 5 lie off the 4-wide picture, so
  // destination columns 2 and 3 stay white. Only canvas rows 2 and 3 exist, so source row 2 is
  // dropped.
  EXPECT_EQ(canvas.At(0, 2), RGB(0, 0, 255));
  EXPECT_EQ(canvas.At(1, 3), RGB(128, 128, 128));
  EXPECT_EQ(canvas.At(2, 2), RGB(255, 255, 255));
  // Of the 2x2 block written, blue, light grey and dark grey replace white and the white pixel
  // stays white, so 24 - 3 = 21.
  EXPECT_EQ(canvas.Count(RGB(255, 255, 255)), 6 * 4 - 3);  // the picture's white pixel too
  SelectObject(memory, old);
  DeleteDC(memory);
  DeleteObject(picture);
}

TEST_F(GdiBlitTest, PatternOperationsUseTheSelectedBrush) {
  GdiCanvas canvas(3, 1);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  HGDIOBJ old = SelectObject(canvas.Dc(), red);
  // PATCOPY paints the brush's red, BLACKNESS ignores the brush, and DSTINVERT turns the white
  // destination black.
  PatBlt(canvas.Dc(), 0, 0, 1, 1, PATCOPY);
  PatBlt(canvas.Dc(), 1, 0, 1, 1, BLACKNESS);
  PatBlt(canvas.Dc(), 2, 0, 1, 1, DSTINVERT);
  EXPECT_EQ(canvas.At(0, 0), RGB(255, 0, 0));
  EXPECT_EQ(canvas.At(1, 0), RGB(0, 0, 0));
  EXPECT_EQ(canvas.At(2, 0), RGB(0, 0, 0));
  SelectObject(canvas.Dc(), old);
  DeleteObject(red);
}

TEST_F(GdiBlitTest, SetPixelSetsOnePixelAndReportsPointsOutside) {
  GdiCanvas canvas(3, 3);
  // The return value is the colour set, here exactly the teal asked for.
  EXPECT_EQ(SetPixel(canvas.Dc(), 1, 2, RGB(0, 128, 128)), RGB(0, 128, 128));
  EXPECT_EQ(canvas.Picture({{RGB(0, 128, 128), 't'}}),
            (std::vector<std::string>{"...", "...", ".t."}));
  // x = 3 is one past the 3-wide canvas and x = -1 is before it, so both calls return 0xFFFFFFFF
  // and draw nothing, as the black count of 0 confirms.
  EXPECT_EQ(SetPixel(canvas.Dc(), 3, 0, 0), 0xFFFFFFFFu);
  EXPECT_EQ(SetPixel(canvas.Dc(), -1, 0, 0), 0xFFFFFFFFu);
  EXPECT_EQ(canvas.Count(RGB(0, 0, 0)), 0);
}

}  // namespace
