#include <gtest/gtest.h>

#include "display/DrawDotRow.h"
#include "display/DrawPixelNoise.h"
#include "display/DrawRandomRectangle.h"
#include "display/DrawVerse.h"
#include "platform/context/Platform.h"
#include "platform/gdi/GdiApi.h"
#include "platform/kernel/RandomApi.h"
#include "support/ActivityCanvas.h"
#include "support/TempFolder.h"

namespace {

constexpr COLORREF kGrey = RGB(192, 192, 192);

using Activity = void (*)(const ActivityWindow&, std::int16_t&);

struct ActivityCase {
  const char* name;
  Activity draw;
};

class ActivityContractTest : public ::testing::TestWithParam<ActivityCase> {
 protected:
  // Runs a period of 70 calls, the first with the restart flag.
  void RunPeriod(const ActivityWindow& target) {
    std::int16_t restart = 1;
    for (int call = 0; call < 70; ++call) {
      GetParam().draw(target, restart);
      ASSERT_EQ(restart, 0);
    }
  }

  TempFolder folder;
  Platform platform{{.manualClock = true, .startSeconds = 0, .scriptedUser = true}};
};

TEST_P(ActivityContractTest, NoDrawingObjectOutlivesACall) {
  ActivityCanvas canvas(320, 150, 34, 20);
  Randomize(17);
  const GdiCounts before = LiveGdiObjects();
  RunPeriod(canvas.Target());
  EXPECT_EQ(LiveGdiObjects(), before);
  EXPECT_FALSE(folder.Exists("dummy.txt"));
}

// A window squeezed to its two bars (or less) has no area: nothing is drawn anywhere.
TEST_P(ActivityContractTest, AnAreaWithoutHeightGetsNothingDrawn) {
  for (int statusBar : {96, 120}) {
    ActivityCanvas canvas(320, 150, 54, statusBar);
    canvas.Fill(canvas.Client(), kGrey);
    RunPeriod(canvas.Target());
    EXPECT_EQ(canvas.Pixels().CountOtherThan(kGrey, canvas.Client()), 0) << statusBar;
  }
}

INSTANTIATE_TEST_SUITE_P(Activities, ActivityContractTest,
                         ::testing::Values(ActivityCase{"PixelNoise", DrawPixelNoise},
                                           ActivityCase{"DotRow", DrawDotRow},
                                           ActivityCase{"RandomRectangle", DrawRandomRectangle},
                                           ActivityCase{"Verse", DrawVerse}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without an area the dot row and the verse still count their calls, so that the picture
// goes on where it would have been when the window gets its size back.
TEST(ActivityWithoutAreaTest, KeepsItsStateGoing) {
  TempFolder folder;
  Platform platform{{.manualClock = true, .startSeconds = 0, .scriptedUser = true}};
  ActivityCanvas canvas(320, 150, 75, 75);
  std::int16_t restart = 1;
  for (int call = 0; call < 5; ++call) DrawDotRow(canvas.Target(), restart);
  EXPECT_EQ(DotCallCount, 5);
  restart = 1;
  for (int call = 0; call < 5; ++call) DrawVerse(canvas.Target(), restart);
  EXPECT_EQ(VerseLine, 0);
  EXPECT_EQ(VerseColumn, 6);
}

}  // namespace
