/*
 * Checks which pixels the GDI shape calls paint on a small canvas by comparing a character picture
 * of it. In the pictures '#' is black, '.' is white, and `canvas.Picture` maps any other colour it
 * is given, such as red to 'r'. Across the cases the right and bottom edges of a rectangle or
 * ellipse box stay unpainted, and a line leaves out its end point. Each test gets a Platform that
 * is built before the test body runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/GdiApi.h"
#include "platform/Platform.h"
#include "support/GdiCanvas.h"

namespace {

using Picture = std::vector<std::string>;

// Fills shapes, and shows up as 'r' in the pictures that map it.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGrey = RGB(192, 192, 192);

class GdiShapeTest : public ::testing::Test {
 protected:
  // Uses a manual clock starting at zero, so nothing in these tests depends on real time.
  Platform platform{{.manualClock = true, .startSeconds = 0}};
};

// Draws with a pen and a brush of their own and puts the context's objects back afterwards.
struct PenAndBrush {
  // Selects the pen and then the brush, and keeps whatever each replaced.
  PenAndBrush(HDC dc, HPEN pen, HBRUSH brush)
      : dc(dc), oldPen(SelectObject(dc, pen)), oldBrush(SelectObject(dc, brush)) {}
  // Putting back the old objects takes the test's brush out of the context, so it can be deleted
  // once the scope closes.
  ~PenAndBrush() {
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
  }
  HDC dc;
  HGDIOBJ oldPen;
  HGDIOBJ oldBrush;
};

// The box 1,1,6,5 gets a black outline on columns 1 to 5 and rows 1 to 4, and a red interior on
// columns 2 to 4 and rows 2 to 3.
TEST_F(GdiShapeTest, RectangleOutlinesInsideAndLeavesOutRightAndBottom) {
  GdiCanvas canvas(7, 6);
  HBRUSH red = CreateSolidBrush(kRed);
  {
    PenAndBrush use(canvas.Dc(), GetStockObject(BLACK_PEN), red);
    Rectangle(canvas.Dc(), 1, 1, 6, 5);
  }
  // Runs only after the scope above has deselected the brush.
  DeleteObject(red);
  EXPECT_EQ(canvas.Picture({{kRed, 'r'}}), (Picture{
                                               ".......",
                                               ".#####.",
                                               ".#rrr#.",
                                               ".#rrr#.",
                                               ".#####.",
                                               ".......",
                                           }));
}

// With no outline, the fill for the box 1,1,5,4 covers only columns 1 to 3 and rows 1 to 2.
TEST_F(GdiShapeTest, RectangleWithNullPenFillsOnePixelLessRightAndBottom) {
  GdiCanvas canvas(6, 5);
  {
    PenAndBrush use(canvas.Dc(), GetStockObject(NULL_PEN), GetStockObject(BLACK_BRUSH));
    Rectangle(canvas.Dc(), 1, 1, 5, 4);
  }
  EXPECT_EQ(canvas.Picture(), (Picture{
                                  "......",
                                  ".###..",
                                  ".###..",
                                  "......",
                                  "......",
                              }));
}

// The canvas is painted black first, so white shows where the pen drew and black is left inside
// and past the edge, in column 4 and row 4.
TEST_F(GdiShapeTest, RectangleWithNullBrushDrawsOnlyTheOutline) {
  GdiCanvas canvas(5, 5);
  PatBlt(canvas.Dc(), 0, 0, 5, 5, BLACKNESS);
  {
    PenAndBrush use(canvas.Dc(), GetStockObject(WHITE_PEN), GetStockObject(NULL_BRUSH));
    Rectangle(canvas.Dc(), 0, 0, 4, 4);
  }
  EXPECT_EQ(canvas.Picture(), (Picture{
                                  "....#",
                                  ".##.#",
                                  ".##.#",
                                  "....#",
                                  "#####",
                              }));
}

TEST_F(GdiShapeTest, EmptyRectangleDrawsNothing) {
  GdiCanvas canvas(4, 4);
  SelectObject(canvas.Dc(), GetStockObject(BLACK_BRUSH));
  // Left equals right, so the width is zero: the call still succeeds and paints no black pixel.
  EXPECT_TRUE(Rectangle(canvas.Dc(), 2, 0, 2, 4));
  EXPECT_EQ(canvas.Count(RGB(0, 0, 0)), 0);
}

struct LineCase {
  const char* name;
  POINT from;
  POINT to;
  Picture expected;
};

class GdiLineTest : public GdiShapeTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(GdiLineTest, LeavesOutTheEndPoint) {
  const LineCase& c = GetParam();
  GdiCanvas canvas(5, 5);
  MoveTo(canvas.Dc(), c.from.x, c.from.y);
  LineTo(canvas.Dc(), c.to.x, c.to.y);
  EXPECT_EQ(canvas.Picture(), c.expected);
  // The end point becomes the current position.
  POINT current;
  // MoveToEx hands back the position it replaces, which is where LineTo left off.
  MoveToEx(canvas.Dc(), 0, 0, &current);
  EXPECT_EQ(current, c.to);
}

// Each line starts on its first point and stops one short of the last: 0,1 to 4,1 paints x 0 to 3,
// leftward 4 to 1 paints x 4 to 2, and a zero-length line paints nothing.
INSTANTIATE_TEST_SUITE_P(
    Lines, GdiLineTest,
    ::testing::Values(
        LineCase{"Horizontal", {0, 1}, {4, 1}, {".....", "####.", ".....", ".....", "....."}},
        LineCase{
            "LeftwardHorizontal", {4, 1}, {1, 1}, {".....", "..###", ".....", ".....", "....."}},
        LineCase{"Vertical", {2, 0}, {2, 3}, {"..#..", "..#..", "..#..", ".....", "....."}},
        LineCase{"Diagonal", {0, 0}, {4, 4}, {"#....", ".#...", "..#..", "...#.", "....."}},
        LineCase{"Point", {2, 2}, {2, 2}, {".....", ".....", ".....", ".....", "....."}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GdiShapeTest, MoveToReportsThePreviousPosition) {
  GdiCanvas canvas(2, 2);
  MoveTo(canvas.Dc(), 30, 40);
  // The old position comes back packed, with x in the low word and y in the high word.
  DWORD previous = MoveTo(canvas.Dc(), 1, 1);
  EXPECT_EQ(LOWORD(previous), 30);
  EXPECT_EQ(HIWORD(previous), 40);
}

TEST_F(GdiShapeTest, NullPenLineOnlyMoves) {
  GdiCanvas canvas(4, 1);
  SelectObject(canvas.Dc(), GetStockObject(NULL_PEN));
  // Moves the position to 3,0 without painting.
  LineTo(canvas.Dc(), 3, 0);
  EXPECT_EQ(canvas.Count(RGB(0, 0, 0)), 0);
  SelectObject(canvas.Dc(), GetStockObject(BLACK_PEN));
  // Draws from 3,0 back to 0,0, painting x 3 to 1 and leaving 0 out.
  LineTo(canvas.Dc(), 0, 0);
  EXPECT_EQ(canvas.Picture(), (Picture{".###"}));
}

// The box 1,1,8,6 puts the outline on columns 1 and 7 and rows 1 and 5, and leaves column 8 and
// row 6 blank.
TEST_F(GdiShapeTest, EllipseFitsItsBoxAndTouchesEachSide) {
  GdiCanvas canvas(9, 7);
  HBRUSH red = CreateSolidBrush(kRed);
  {
    PenAndBrush use(canvas.Dc(), GetStockObject(BLACK_PEN), red);
    Ellipse(canvas.Dc(), 1, 1, 8, 6);
  }
  DeleteObject(red);
  EXPECT_EQ(canvas.Picture({{kRed, 'r'}}), (Picture{
                                               ".........",
                                               "..#####..",
                                               ".#rrrrr#.",
                                               ".#rrrrr#.",
                                               ".#rrrrr#.",
                                               "..#####..",
                                               ".........",
                                           }));
}
}  // namespace
