/*
 * Tests Rectangle, MoveTo, LineTo, Ellipse and Pie pixel by pixel on a GdiCanvas. Results are
 * compared as Picture() rows in which '.' is white, '#' is black and other colours get letters
 * passed in by the test. The rules checked: the right and bottom edges of a box and the end point
 * of a line are left out, a null pen or a null brush skips the outline or the fill, and a wide pen
 * stamps a square on each point. Pie runs counter-clockwise from its first radial point to its
 * second. ClockFace draws a black disc and then light grey minute sectors over it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/context/Platform.h"
#include "platform/gdi/GdiApi.h"
#include "support/GdiCanvas.h"

namespace {

using Picture = std::vector<std::string>;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGrey = RGB(192, 192, 192);

class GdiShapeTest : public ::testing::Test {
 protected:
  Platform platform{{.manualClock = true, .startSeconds = 0, .scriptedUser = true}};
};

// Draws with a pen and a brush of their own and puts the context's objects back afterwards.
struct PenAndBrush {
  // The members are initialised in declaration order, so the pen is selected before the brush, and
  // each replaced object is kept for the destructor.
  PenAndBrush(HDC dc, HPEN pen, HBRUSH brush)
      : dc(dc), oldPen(SelectObject(dc, pen)), oldBrush(SelectObject(dc, brush)) {}
  // Selecting the old objects back frees the created pen and brush, which DeleteObject refuses
  // while they are selected.
  ~PenAndBrush() {
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
  }
  HDC dc;
  HGDIOBJ oldPen;
  HGDIOBJ oldBrush;
};

TEST_F(GdiShapeTest, RectangleOutlinesInsideAndLeavesOutRightAndBottom) {
  GdiCanvas canvas(7, 6);
  HBRUSH red = CreateSolidBrush(kRed);
  {
    PenAndBrush use(canvas.Dc(), GetStockObject(BLACK_PEN), red);
    // For the box (1, 1)-(6, 5), the outline takes columns 1 to 5 and rows 1 to 4. Column 6 and
    // row 5 stay white, and the brush fills inside the outline.
    Rectangle(canvas.Dc(), 1, 1, 6, 5);
  }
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

TEST_F(GdiShapeTest, RectangleWithNullPenFillsOnePixelLessRightAndBottom) {
  GdiCanvas canvas(6, 5);
  {
    PenAndBrush use(canvas.Dc(), GetStockObject(NULL_PEN), GetStockObject(BLACK_BRUSH));
    // With no outline, the fill covers columns 1 to 3 and rows 1 to 2. Right 5 and bottom 4 each
    // lose one pixel more than the outlined case.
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

TEST_F(GdiShapeTest, RectangleWithNullBrushDrawsOnlyTheOutline) {
  GdiCanvas canvas(5, 5);
  // The canvas is blackened first, so the white pen shows as '.' against '#'.
  PatBlt(canvas.Dc(), 0, 0, 5, 5, BLACKNESS);
  {
    PenAndBrush use(canvas.Dc(), GetStockObject(WHITE_PEN), GetStockObject(NULL_BRUSH));
    // The white outline runs along columns and rows 0 to 3. The inner 2x2 keeps the black because
    // the null brush fills nothing, and column and row 4 lie outside the box.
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
  // A zero-width box (left equals right) still returns TRUE but paints no pixel.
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
  // For example, the line from (0, 1) to (4, 1) colours x = 0 to 3, and (4, 1) stays white.
  LineTo(canvas.Dc(), c.to.x, c.to.y);
  EXPECT_EQ(canvas.Picture(), c.expected);
  // The end point becomes the current position.
  POINT current;
  // MoveToEx reports through current the position it replaces, which is the end point of the line
  // just drawn.
  MoveToEx(canvas.Dc(), 0, 0, &current);
  EXPECT_EQ(current, c.to);
}

// Going leftward from (4, 1) to (1, 1) colours x = 4, 3 and 2. Going upward leaves out y = 1. The
// diagonal stops at (3, 3), and a line of zero length draws nothing.
INSTANTIATE_TEST_SUITE_P(
    Lines, GdiLineTest,
    ::testing::Values(
        LineCase{"Horizontal", {0, 1}, {4, 1}, {".....", "####.", ".....", ".....", "....."}},
        LineCase{
            "LeftwardHorizontal", {4, 1}, {1, 1}, {".....", "..###", ".....", ".....", "....."}},
        LineCase{"Vertical", {2, 0}, {2, 3}, {"..#..", "..#..", "..#..", ".....", "....."}},
        LineCase{"Upward", {1, 4}, {1, 1}, {".....", ".....", ".#...", ".#...", ".#..."}},
        LineCase{"Diagonal", {0, 0}, {4, 4}, {"#....", ".#...", "..#..", "...#.", "....."}},
        LineCase{"Point", {2, 2}, {2, 2}, {".....", ".....", ".....", ".....", "....."}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GdiShapeTest, AWidePenStampsASquareOnEachPointOfTheLine) {
  GdiCanvas canvas(7, 6);
  HPEN pen = CreatePen(PS_SOLID, 3, RGB(0, 0, 0));
  HGDIOBJ old = SelectObject(canvas.Dc(), pen);
  MoveTo(canvas.Dc(), 4, 1);
  LineTo(canvas.Dc(), 2, 1);  // level, leftward: points 4 and 3
  MoveTo(canvas.Dc(), 6, 5);
  LineTo(canvas.Dc(), 6, 3);  // upright, upward, into the edge: points 5 and 4
  // Each point gets a 3x3 square centred on it. Points (4, 1) and (3, 1) cover columns 2 to 5 and
  // rows 0 to 2. Points (6, 5) and (6, 4) cover columns 5 to 7 and rows 3 to 6, which the canvas
  // clips to columns 5 to 6 and rows 3 to 5.
  EXPECT_EQ(canvas.Picture(),
            (Picture{"..####.", "..####.", "..####.", ".....##", ".....##", ".....##"}));
  SelectObject(canvas.Dc(), old);
  DeleteObject(pen);
}

TEST_F(GdiShapeTest, MoveToReportsThePreviousPosition) {
  GdiCanvas canvas(2, 2);
  MoveTo(canvas.Dc(), 30, 40);
  // The old x is packed in the low word of the result and the old y in the high word.
  DWORD previous = MoveTo(canvas.Dc(), 1, 1);
  EXPECT_EQ(LOWORD(previous), 30);
  EXPECT_EQ(HIWORD(previous), 40);
}

TEST_F(GdiShapeTest, NullPenLineOnlyMoves) {
  GdiCanvas canvas(4, 1);
  SelectObject(canvas.Dc(), GetStockObject(NULL_PEN));
  // The null pen draws nothing but still moves the position to (3, 0), so the next line runs back
  // from there and colours x = 3, 2 and 1.
  LineTo(canvas.Dc(), 3, 0);
  EXPECT_EQ(canvas.Count(RGB(0, 0, 0)), 0);
  SelectObject(canvas.Dc(), GetStockObject(BLACK_PEN));
  LineTo(canvas.Dc(), 0, 0);
  EXPECT_EQ(canvas.Picture(), (Picture{".###"}));
}

TEST_F(GdiShapeTest, EllipseFitsItsBoxAndTouchesEachSide) {
  GdiCanvas canvas(9, 7);
  HBRUSH red = CreateSolidBrush(kRed);
  {
    PenAndBrush use(canvas.Dc(), GetStockObject(BLACK_PEN), red);
    // The box (1, 1)-(8, 6) is 7 wide and 5 high. The outline touches x = 1 and 7 and y = 1 and 5,
    // with its corners cut off on the top and bottom rows.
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

TEST_F(GdiShapeTest, SmallQuarterPie) {
  GdiCanvas canvas(9, 9);
  HBRUSH red = CreateSolidBrush(kRed);
  {
    PenAndBrush use(canvas.Dc(), GetStockObject(BLACK_PEN), red);
    // Radials run from the centre to (8, 4) at the right and to (4, 0) at the top. Going
    // counter-clockwise between them fills only the upper-right quarter of the 9x9 box.
    Pie(canvas.Dc(), 0, 0, 9, 9, 8, 4, 4, 0);
  }
  DeleteObject(red);
  EXPECT_EQ(canvas.Picture({{kRed, 'r'}}), (Picture{
                                               "....###..",
                                               "....#rr#.",
                                               "....#rrr#",
                                               "....#rrr#",
                                               "....#####",
                                               ".........",
                                               ".........",
                                               ".........",
                                               ".........",
                                           }));
}

// The clock face: a disc in the box (1, 1)-(102, 102) with its sector for the minutes drawn
// from the minute's point counter-clockwise to 12 o'clock.
class ClockFace {
 public:
  explicit ClockFace(GdiCanvas& canvas) : dc_(canvas.Dc()) {
    // The disc is drawn with the black pen and brush. The light grey brush then fills the sectors,
    // which keep the black pen for their outline.
    oldPen_ = SelectObject(dc_, GetStockObject(BLACK_PEN));
    oldBrush_ = SelectObject(dc_, GetStockObject(BLACK_BRUSH));
    Ellipse(dc_, 1, 1, 102, 102);
    SelectObject(dc_, GetStockObject(LTGRAY_BRUSH));
  }
  ~ClockFace() {
    SelectObject(dc_, oldPen_);
    SelectObject(dc_, oldBrush_);
  }
  void Minutes(int minutes) {
    // The angle starts at 3 o'clock, and a quarter turn is taken off so that 0 minutes points to
    // 12; y grows downward, so a growing angle turns clockwise on screen. 15 minutes gives a = 0
    // and the point (101, 51). 59 minutes gives cos -0.105 and sin -0.995, and truncation gives
    // (45, 1).
    double a = minutes / 60.0 * 2.0 * std::numbers::pi - std::numbers::pi / 2;
    int x = static_cast<int>(50 * std::cos(a) + 51);
    int y = static_cast<int>(50 * std::sin(a) + 51);
    // Counter-clockwise from the minute's point to (51, 1) at 12 o'clock is, on screen, the
    // clockwise sweep from 12 to the minute.
    Pie(dc_, 1, 1, 102, 102, x, y, 51, 1);
  }

 private:
  HDC dc_;
  HGDIOBJ oldPen_;
  HGDIOBJ oldBrush_;
};

TEST_F(GdiShapeTest, ClockDiscFillsItsBoxExactly) {
  GdiCanvas canvas(104, 104);
  ClockFace face(canvas);
  // These are the midpoints of the box's four sides: the top (51, 1), the left (1, 51), the right
  // (101, 51) and the bottom (51, 101). One step further out is white, and so is the corner (2,
  // 2), which lies outside the circle.
  for (POINT p : {POINT{51, 1}, POINT{1, 51}, POINT{101, 51}, POINT{51, 101}}) {
    EXPECT_EQ(canvas.At(p.x, p.y), RGB(0, 0, 0)) << p.x << "," << p.y;
  }
  for (POINT p : {POINT{51, 0}, POINT{0, 51}, POINT{102, 51}, POINT{51, 102}, POINT{2, 2}}) {
    EXPECT_EQ(canvas.At(p.x, p.y), RGB(255, 255, 255)) << p.x << "," << p.y;
  }
}

struct MinuteCase {
  int minutes;
  // Whether the sector covers the middle of the upper-right, lower-right, lower-left and
  // upper-left quarter.
  bool quarters[4];
};

class GdiClockPieTest : public GdiShapeTest, public ::testing::WithParamInterface<MinuteCase> {};

TEST_P(GdiClockPieTest, SectorRunsClockwiseFromTwelve) {
  const MinuteCase& c = GetParam();
  GdiCanvas canvas(104, 104);
  int discPixels = 0;
  {
    ClockFace face(canvas);
    // The black pixels counted before the sector is drawn give the full size of the disc, which
    // the share below is divided by.
    discPixels = canvas.Count(RGB(0, 0, 0));
    face.Minutes(c.minutes);
  }
  // Each sample lies 25 pixels from the centre (51, 51) along a diagonal, in the order
  // upper-right, lower-right, lower-left, upper-left.
  const POINT samples[4] = {{76, 26}, {76, 76}, {26, 76}, {26, 26}};
  for (int q = 0; q < 4; ++q) {
    EXPECT_EQ(canvas.At(samples[q].x, samples[q].y), c.quarters[q] ? kGrey : RGB(0, 0, 0))
        << "quarter " << q;
  }
  // The filled share of the face follows the minutes (less the black outline).
  double share = static_cast<double>(canvas.Count(kGrey)) / discPixels;
  // For example, at 30 minutes the grey must be about half of the disc, within 0.06.
  EXPECT_NEAR(share, c.minutes / 60.0, 0.06);
  // The sector stays inside the disc, so the white around it keeps its count.
  EXPECT_EQ(canvas.Count(RGB(255, 255, 255)), 104 * 104 - discPixels);
}

// One minute reaches none of the sample points; 59 minutes reaches all four.
INSTANTIATE_TEST_SUITE_P(Minutes, GdiClockPieTest,
                         ::testing::Values(MinuteCase{1, {false, false, false, false}},
                                           MinuteCase{15, {true, false, false, false}},
                                           MinuteCase{30, {true, true, false, false}},
                                           MinuteCase{45, {true, true, true, false}},
                                           MinuteCase{59, {true, true, true, true}}),
                         [](const auto& info) { return std::to_string(info.param.minutes); });

TEST_F(GdiShapeTest, FiftyNineMinutesLeaveAThinWedgeLeftOfTwelve) {
  GdiCanvas canvas(104, 104);
  ClockFace face(canvas);
  face.Minutes(59);
  // The minute's point is (45, 1): ten pixels below the rim the wedge covers the columns 47 to
  // 50, with the sector's outline on either side and the fill beyond.
  for (int x = 47; x <= 50; ++x) EXPECT_EQ(canvas.At(x, 11), RGB(0, 0, 0)) << x;
  // Column 45 lies left of the wedge and column 53 right of it. Both show the grey fill that
  // covers the rest of the disc.
  EXPECT_EQ(canvas.At(45, 11), kGrey);
  EXPECT_EQ(canvas.At(53, 11), kGrey);
}

TEST_F(GdiShapeTest, PieWithCoincidingRadialsIsTheWholeEllipse) {
  GdiCanvas canvas(104, 104);
  ClockFace face(canvas);
  // Both radial points are (51, 1), so the sweep is a full turn and the whole disc is filled grey
  // inside its outline.
  Pie(canvas.Dc(), 1, 1, 102, 102, 51, 1, 51, 1);
  // Grey and black together make up the whole disc.
  int disc = canvas.Count(kGrey) + canvas.Count(RGB(0, 0, 0));
  EXPECT_EQ(canvas.At(51, 1), RGB(0, 0, 0));  // the outline
  for (POINT p : {POINT{76, 26}, POINT{76, 76}, POINT{26, 76}, POINT{26, 26}, POINT{51, 51}}) {
    EXPECT_EQ(canvas.At(p.x, p.y), kGrey);
  }
  // Only the one-pixel rim stays black.
  EXPECT_LT(canvas.Count(RGB(0, 0, 0)), disc / 20);
}
}  // namespace
