/*
 * Tests MulDiv, SetRect and PtInRect. MulDiv is run over a table of (a, b, c, expected) cases,
 * each named from its numbers. The cases cover rounding half away from zero for every sign, a
 * product beyond 32 bits, and a zero divisor or an int overflow, both of which return -1. PtInRect
 * counts the left and top edges as inside and the right and bottom edges as outside.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/gdi/GdiApi.h"

namespace {

struct MulDivCase {
  int a;
  int b;
  int c;
  int expected;
};

class MulDivTest : public ::testing::TestWithParam<MulDivCase> {};

// A number as a test name may spell it.
std::string Number(int n) {
  // The sign is dropped through long long so that INT_MIN negates without overflow. -5 becomes
  // "Minus5", since a test name may not contain '-'.
  return n < 0 ? "Minus" + std::to_string(-static_cast<long long>(n)) : std::to_string(n);
}

TEST_P(MulDivTest, RoundsHalfAwayFromZero) {
  const MulDivCase& m = GetParam();
  EXPECT_EQ(MulDiv(m.a, m.b, m.c), m.expected) << m.a << " * " << m.b << " / " << m.c;
}

// Example: 10 * 96 = 960, and 960 / 72 = 13.33, which rounds to 13; 14 * 96 = 1344, and 1344 / 72
// = 18.67, which rounds to 19. 65536 * 65536 needs 64 bits before it is divided back down to
// 65536.
INSTANTIATE_TEST_SUITE_P(Table, MulDivTest,
                         ::testing::Values(MulDivCase{10, 96, 72, 13},     // 13.33
                                           MulDivCase{14, 96, 72, 19},     // 18.67
                                           MulDivCase{100, 150, 300, 50},  // exact
                                           MulDivCase{100, 30, 120, 25},   // exact
                                           MulDivCase{1, 1, 2, 1},         // half rounds up
                                           MulDivCase{-1, 1, 2, -1},   // and away from zero below
                                           MulDivCase{1, -3, 2, -2},   // -1.5
                                           MulDivCase{-3, -1, 2, 2},   // 1.5
                                           MulDivCase{5, 1, -2, -3},   // -2.5
                                           MulDivCase{7, 1, 3, 2},     // 2.33
                                           MulDivCase{100, 0, 0, -1},  // no divisor
                                           MulDivCase{100, 5, 0, -1},  //
                                           MulDivCase{65536, 65536, 65536,
                                                      65536},               // 64-bit product
                                           MulDivCase{INT_MAX, 2, 1, -1}),  // result too large
                         [](const auto& info) {
                           const MulDivCase& m = info.param;
                           // For example, the case (5, 1, -2) is named "5Times1OverMinus2".
                           return Number(m.a) + "Times" + Number(m.b) + "Over" + Number(m.c);
                         });

TEST(RectTest, PtInRectExcludesRightAndBottom) {
  RECT r;
  // SetRect stores left, top, right and bottom in that order, as the comparison with the brace
  // list shows.
  SetRect(&r, 53, -1, 108, 34);
  EXPECT_EQ(r, (RECT{53, -1, 108, 34}));
  EXPECT_TRUE(PtInRect(&r, {53, 0}));
  EXPECT_TRUE(PtInRect(&r, {107, 33}));
  // x = 108 equals right and y = 34 equals bottom, so both points are outside, while 107 and 33
  // are inside.
  EXPECT_FALSE(PtInRect(&r, {108, 10}));
  EXPECT_FALSE(PtInRect(&r, {60, 34}));
  EXPECT_FALSE(PtInRect(&r, {52, 10}));
  // A null rectangle answers false.
  EXPECT_FALSE(PtInRect(nullptr, {60, 10}));
}

}  // namespace
