/*
 * Checks, for three start values, that one DrawPixelNoise call blackens exactly the pixels that a
 * local RandomGenerator predicts. Randomize seeds the program's generator with the same value, so
 * both produce the same sequence of draws. The grey band around the area shows that nothing lands
 * on the bars.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "display/DrawPixelNoise.h"
#include "platform/context/Platform.h"
#include "platform/gdi/GdiApi.h"
#include "platform/kernel/RandomApi.h"
#include "platform/kernel/RandomGenerator.h"
#include "support/ActivityCanvas.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kGrey = RGB(192, 192, 192);

class DrawPixelNoiseTest : public ::testing::TestWithParam<std::uint32_t> {
 protected:
  Platform platform{{.manualClock = true, .startSeconds = 0, .scriptedUser = true}};
  ActivityCanvas canvas{320, 150, 34, 20};
};

// The pixels land where the random numbers say, x drawn before y, and never outside the area.
TEST_P(DrawPixelNoiseTest, ThousandPixelsInsideTheArea) {
  canvas.Fill(canvas.Client(), kGrey);
  const RECT area = canvas.Area();
  canvas.Fill(area, kWhite);
  RandomGenerator generator;
  generator.Start(GetParam());
  // A set is used because two draws can hit the same pixel, and the grid counts that pixel only
  // once.
  std::set<std::pair<int, int>> expected;
  for (int i = 0; i < 1000; ++i) {
    // Each draw is scaled as a fraction of 32768. For example, 320 * 16384 / 32768 = 160. The x
    // coordinate is taken across the whole width; y is offset from the area's top.
    const int x = area.right * generator.Next() / 32768;
    const int y = area.top + (area.bottom - area.top) * generator.Next() / 32768;
    expected.insert({x, y});
  }

  Randomize(GetParam());
  std::int16_t restart = 1;
  DrawPixelNoise(canvas.Target(), restart);

  const PixelGrid grid = canvas.Pixels();
  EXPECT_EQ(restart, 0);
  EXPECT_EQ(grid.Count(kBlack), static_cast<int>(expected.size()));
  for (const auto& [x, y] : expected) ASSERT_EQ(grid.At(x, y), kBlack) << x << "," << y;
  // The bands above and below the area must stay grey.
  EXPECT_EQ(grid.CountOtherThan(kGrey, {0, 0, area.right, area.top}), 0);
  EXPECT_EQ(grid.CountOtherThan(kGrey, {0, area.bottom, area.right, grid.Height}), 0);
}

// 0xFFFFFFFF takes the start value to the top of the 32-bit range.
INSTANTIATE_TEST_SUITE_P(StartValues, DrawPixelNoiseTest, ::testing::Values(1u, 4711u, 0xFFFFFFFFu),
                         [](const auto& info) {
                           return "StartValue" + std::to_string(info.param);
                         });

}  // namespace
