/*
 * Tests DrawRandomRectangle in two ways. One suite seeds thousands of start values at three canvas
 * sizes and checks that the rectangles stay off the bars and off the area's one-pixel border. The
 * other predicts the place, size and colour from a local RandomGenerator and compares them with
 * the pixels drawn. Randomize seeds the program's generator the same way as
 * RandomGenerator::Start, and the colour is looked up in RectanglePalette.
 */
#include <gtest/gtest.h>

#include <string>

#include "display/DrawRandomRectangle.h"
#include "display/RectanglePalette.h"
#include "platform/context/Platform.h"
#include "platform/gdi/GdiApi.h"
#include "platform/kernel/RandomApi.h"
#include "platform/kernel/RandomGenerator.h"
#include "support/ActivityCanvas.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGrey = RGB(192, 192, 192);

struct CanvasSize {
  int Width;
  int Height;
  int ToolBar;
  int StatusBar;
};

class RectanglesInsideTheArea : public ::testing::TestWithParam<CanvasSize> {
 protected:
  Platform platform{{.manualClock = true, .startSeconds = 0, .scriptedUser = true}};
};

// The period's first call paints the area white; then, whatever the random numbers, no
// rectangle reaches the bars or the area's outermost pixels.
TEST_P(RectanglesInsideTheArea, ForManyStartValues) {
  const CanvasSize size = GetParam();
  ActivityCanvas canvas(size.Width, size.Height, size.ToolBar, size.StatusBar);
  canvas.Fill(canvas.Client(), kGrey);
  std::int16_t restart = 1;
  // The start values step by 7919, from 0 up to 2999 * 7919. Only the first call has the restart
  // flag; each later call finds it already 0.
  for (std::uint32_t value = 0; value < 3000; ++value) {
    Randomize(value * 7919u);
    DrawRandomRectangle(canvas.Target(), restart);
    EXPECT_EQ(restart, 0);
  }
  const PixelGrid grid = canvas.Pixels();
  const RECT a = canvas.Area();
  EXPECT_EQ(grid.CountOtherThan(kGrey, {0, 0, a.right, a.top}), 0);
  EXPECT_EQ(grid.CountOtherThan(kGrey, {0, a.bottom, a.right, grid.Height}), 0);
  // These four checks cover the top row, the bottom row, the left column and the right column of
  // the area, each of which must still be white.
  EXPECT_EQ(grid.CountOtherThan(kWhite, {a.left, a.top, a.right, a.top + 1}), 0);
  EXPECT_EQ(grid.CountOtherThan(kWhite, {a.left, a.bottom - 1, a.right, a.bottom}), 0);
  EXPECT_EQ(grid.CountOtherThan(kWhite, {a.left, a.top, a.left + 1, a.bottom}), 0);
  EXPECT_EQ(grid.CountOtherThan(kWhite, {a.right - 1, a.top, a.right, a.bottom}), 0);
  // Something must have been drawn inside the border, even when only one row or two columns are
  // free.
  EXPECT_GT(grid.CountOtherThan(kWhite, {a.left + 1, a.top + 1, a.right - 1, a.bottom - 1}), 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, RectanglesInsideTheArea,
                         ::testing::Values(CanvasSize{320, 150, 34, 20},  // the main window's
                                           CanvasSize{4, 60, 20, 20},     // two columns inside
                                           CanvasSize{40, 23, 10, 10}),   // one pixel inside
                         [](const auto& info) {
                           return "Width" + std::to_string(info.param.Width) + "Height" +
                                  std::to_string(info.param.Height);
                         });

class DrawRandomRectangleTest : public ::testing::Test {
 protected:
  Platform platform{{.manualClock = true, .startSeconds = 0, .scriptedUser = true}};
  ActivityCanvas canvas{320, 150, 34, 20};
};

// Place, size and colour come from five random numbers in this order: x, y, width, height,
// colour.
TEST_F(DrawRandomRectangleTest, TheRandomNumbersGiveThePlaceSizeAndColour) {
  const RECT area = canvas.Area();
  // W and H are the area's size without its two border pixels. For 320 x 96, that gives 318 x 94.
  const int W = area.right - 2;
  const int H = area.bottom - area.top - 2;
  const GdiCounts before = LiveGdiObjects();
  int checked = 0;
  for (std::uint32_t value = 1; checked < 8; ++value) {
    RandomGenerator generator;
    generator.Start(value);
    // x runs from 1 to W. The width below is capped by W - x + 1, so x + w is at most W + 1, which
    // is area.right - 1. For example, with x = 1 the width is at most 318, so the right edge is at
    // most 319.
    const int x = W * generator.Next() / 32768 + 1;
    const int y = H * generator.Next() / 32768 + 1;
    const int w = (W - x + 1) * generator.Next() / 32768 + 1;
    const int h = (H - y + 1) * generator.Next() / 32768 + 1;
    // Scaling by 14 gives a palette index from 0 to 13.
    const int i = 14 * generator.Next() / 32768;
    const COLORREF colour =
        RGB(RectanglePalette.Red[i], RectanglePalette.Green[i], RectanglePalette.Blue[i]);
    // A white rectangle on the white area leaves no trace, so that start value is skipped. The
    // loop runs until eight visible cases are checked.
    if (colour == kWhite) continue;

    canvas.Fill(area, kWhite);
    Randomize(value);
    // The flag is 0, so the period's first-call paint does not happen here; the area was whitened
    // by hand just above.
    std::int16_t restart = 0;
    DrawRandomRectangle(canvas.Target(), restart);
    const PixelGrid grid = canvas.Pixels();
    // The bounds are half-open, like the RECT itself: the right and bottom edges lie one past the
    // last filled pixel.
    EXPECT_EQ(grid.Bounds(colour), (RECT{x, area.top + y, x + w, area.top + y + h}))
        << "start value " << value;
    // A count of w * h shows that the rectangle is solid.
    EXPECT_EQ(grid.Count(colour), w * h);
    ++checked;
  }
  EXPECT_EQ(LiveGdiObjects(), before);
}

}  // namespace
