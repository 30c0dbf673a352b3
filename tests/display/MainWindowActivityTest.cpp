#include <gtest/gtest.h>

#include "display/DrawDotRow.h"
#include "display/DrawVerse.h"
#include "platform/context/Api.h"
#include "support/ActivityCanvas.h"
#include "support/ProgramFixture.h"
#include "support/StartValueSearch.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kTeal = RGB(0, 128, 128);
constexpr COLORREF kGrey = RGB(192, 192, 192);

// A discharge run in the real main window, started so that its first activity is chosen.
class MainWindowActivityTest : public ProgramFixture {
 protected:
  void StartRun(int firstActivity) {
    StartProgram();
    Randomize(FindStartValue({{4, firstActivity}}));
    Command(121);
    ASSERT_EQ(Main()->GetActivityIndex(), firstActivity);
  }
  // The main window's activity area, pixel by pixel.
  PixelGrid Area() const {
    const RECT area = Main()->ActivityArea();
    PixelGrid grid{area.right - area.left, area.bottom - area.top, {}};
    HDC dc = GetDC(Main()->HWindow);
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) grid.Pixels.push_back(GetPixel(dc, x, y));
    }
    ReleaseDC(Main()->HWindow, dc);
    return grid;
  }
  void FillArea(COLORREF colour) {
    const RECT area = Main()->ActivityArea();
    HDC dc = GetDC(Main()->HWindow);
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &area, brush);
    ReleaseDC(Main()->HWindow, dc);
    DeleteObject(brush);
  }
};

TEST_F(MainWindowActivityTest, ActivitiesFollowOneAnotherWithTheElapsedMinute) {
  StartRun(2);
  const int expected[] = {2, 3, 0, 1, 2};
  for (int minute = 0; minute < 5; ++minute) {
    // Each holds from the first second of its minute to the last.
    platform.AdvanceSeconds(1);
    EXPECT_EQ(Main()->GetActivityIndex(), expected[minute]) << "minute " << minute;
    platform.AdvanceSeconds(58);
    EXPECT_EQ(Main()->GetActivityIndex(), expected[minute]) << "minute " << minute;
    platform.AdvanceSeconds(1);
  }
}

TEST_F(MainWindowActivityTest, AnActivityThatFollowsAnotherStartsOnAClearedArea) {
  StartRun(0);
  platform.AdvanceSeconds(59);  // a minute of pixel noise
  ASSERT_GT(Area().Count(kBlack), 20000);
  platform.AdvanceSeconds(2);  // the change of minute, then the first call of the dot row
  EXPECT_EQ(Main()->GetActivityIndex(), 1);
  EXPECT_EQ(Area().Count(kBlack), 0);
  EXPECT_GT(Area().Count(kTeal), 0);
}

// What the first tick of a run leaves behind tells which activity ran. The area is grey
// beforehand, which only the random rectangles paint over.
TEST_F(MainWindowActivityTest, TheFirstTickRunsTheChosenActivity) {
  for (int activity = 0; activity < 4; ++activity) {
    SCOPED_TRACE(activity);
    StartRun(activity);
    FillArea(kGrey);
    const GdiCounts before = LiveGdiObjects();
    platform.AdvanceSeconds(1);
    EXPECT_EQ(LiveGdiObjects(), before);
    const PixelGrid area = Area();
    EXPECT_EQ(area.Count(kBlack) > 900, activity == 0);
    EXPECT_EQ(area.Count(kTeal) > 0, activity == 1);
    EXPECT_EQ(area.Count(kGrey) == 0, activity == 2);
    if (activity == 1) {
      EXPECT_EQ(DotCallCount, 1);
    }
    if (activity == 3) {
      EXPECT_EQ(VerseColumn, 2);
      EXPECT_GT(area.Count(kBlack), 0);
    }
    EXPECT_FALSE(folder.Exists("dummy.txt"));
    AnswerMessageBoxes(IDYES);
    Command(122);
    app.reset();
  }
}

TEST_F(MainWindowActivityTest, AForeignScratchFileSurvivesAWholePeriod) {
  folder.Write("dummy.txt", "Einkaufsliste\n");
  StartRun(1);
  platform.AdvanceSeconds(59);
  EXPECT_GT(Area().Count(kTeal), 0);
  platform.AdvanceSeconds(2);
  EXPECT_EQ(Main()->GetActivityIndex(), 2);
  EXPECT_EQ(folder.Read("dummy.txt"), "Einkaufsliste\n");
}

TEST_F(MainWindowActivityTest, NoScratchFileIsLeftAfterAPeriod) {
  StartRun(1);
  platform.AdvanceSeconds(61);
  EXPECT_EQ(Main()->GetActivityIndex(), 2);
  EXPECT_FALSE(folder.Exists("dummy.txt"));
}

}  // namespace
