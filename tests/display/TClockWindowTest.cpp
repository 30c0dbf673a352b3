/*
 * Tests the clock window of a run through RunFixture. StartIn chooses the mode and StartRun opens
 * the clock; JumpTo, AdvanceTo and SetTime move its time. The globals Color, RoundClock,
 * CurrentMode and CountdownMinutes are read or written directly. Pictures are judged through
 * ClockPixel, which reads the window with GetDC and GetPixel. Face reduces the round face to eight
 * quadrant samples, and BarRight finds where the bar ends on row 9. Other tests cover the window's
 * size, GDI use, repaint, icon, system menu and closing.
 */
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QWidget>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "display/TClockWindow.h"
#include "platform/context/Api.h"
#include "platform/context/PlatformCore.h"
#include "platform/gdi/GdiApi.h"
#include "platform/menu/MenuApi.h"
#include "platform/window/WindowPeer.h"
#include "state/ProgramState.h"
#include "support/RunFixture.h"

namespace {

class TClockWindowTest : public RunFixture {
 protected:
  COLORREF ClockPixel(int x, int y) const {
    HDC dc = GetDC(ClockWindowHandle);
    COLORREF colour = GetPixel(dc, x, y);
    ReleaseDC(ClockWindowHandle, dc);
    return colour;
  }

  // The face in eight samples: the four quadrants of the face outside the hour disc (upper
  // left, upper right, lower left, lower right), then the same four inside the hour disc.
  // 'm' is the minute colour, 'h' the hour colour, '#' black.
  std::string Face(COLORREF minute, COLORREF hour) const {
    // The centre is 51 in countdown and 60 otherwise; this matches round clients of 103 and 121
    // pixels.
    const int centre = (CurrentMode == Countdown ? 1 : 10) + 50;
    std::string face;
    // The samples at 30 pixels lie outside the hour disc and those at 12 lie inside it. The outer
    // four come first in the string.
    for (int distance : {30, 12}) {
      for (int dy : {-distance, distance}) {
        for (int dx : {-distance, distance}) {
          COLORREF c = ClockPixel(centre + dx, centre + dy);
          // Any colour other than the two given or black becomes '?', so an unexpected colour
          // makes the comparison fail.
          face += c == minute ? 'm' : c == hour ? 'h' : c == RGB(0, 0, 0) ? '#' : '?';
        }
      }
    }
    return face;
  }

  // Where the bar ends: the right edge of its rectangle, whose white outline is its last column;
  // 0 for no bar.
  int BarRight() const {
    int right = 0;
    for (int x = 0; x < 100; ++x) {
      // The bar's white outline is its last column, so right is the last non-white column plus 2.
      // For example, if column 48 is the last coloured one, right is 50. If every column is white,
      // the result is 0.
      if (ClockPixel(x, 9) != RGB(255, 255, 255)) right = x + 2;
    }
    return right;
  }

  void SetTime(int hours, int minutes) {
    char text[16];
    // For 2 and 30 this gives "02:30"; the same hours and minutes are also passed as numbers.
    std::snprintf(text, sizeof text, "%02d:%02d", hours, minutes);
    Main()->GetClockWindow()->SetTime(text, static_cast<std::int16_t>(hours),
                                      static_cast<std::int16_t>(minutes));
  }
};

TEST_F(TClockWindowTest, TheDischargeFaceFillsClockwiseFromTwelve) {
  StartIn(Discharge);
  StartRun();
  EXPECT_EQ(Face(RGB(0, 0, 128), RGB(0, 0, 255)), "########");
  JumpTo(14, 59);
  AdvanceTo(15);
  // Fifteen minutes cover the quarter from twelve to three, so only the upper-right samples,
  // inside and outside the disc, take the minute colour.
  EXPECT_EQ(Face(RGB(0, 0, 128), RGB(0, 0, 255)), "#m###m##");
  JumpTo(44, 59);
  AdvanceTo(45);
  // At 45 minutes, only the upper-left quarter is still black.
  EXPECT_EQ(Face(RGB(0, 0, 128), RGB(0, 0, 255)), "#mmm#mmm");
}

struct FaceCase {
  const char* name;
  RunMode mode;
  int color;
  int hours;
  int minutes;
  COLORREF minute;
  COLORREF hour;
  const char* face;
};

void PrintTo(const FaceCase& c, std::ostream* out) {
  *out << c.name;
}

class ClockFaceTest : public TClockWindowTest, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(ClockFaceTest, SectorsAndColours) {
  const FaceCase& c = GetParam();
  StartIn(c.mode);
  StartRun();
  // Color is set before SetTime, so the drawing that SetTime triggers already uses the case's
  // colours.
  Color = static_cast<std::int16_t>(c.color);
  SetTime(c.hours, c.minutes);
  EXPECT_EQ(Face(c.minute, c.hour), c.face);
}

constexpr COLORREF kLightGray = RGB(192, 192, 192);
constexpr COLORREF kWhite = RGB(255, 255, 255);

INSTANTIATE_TEST_SUITE_P(
    All, ClockFaceTest,
    ::testing::Values(
        FaceCase{"HoursOnly", Discharge, 1, 3, 0, RGB(0, 0, 128), RGB(0, 0, 255), "#####h##"},
        FaceCase{"HoursPastTwelve", Discharge, 1, 15, 30, RGB(0, 0, 128), RGB(0, 0, 255),
                 "#m#m#h#m"},
        FaceCase{"TwelveIsNone", Discharge, 1, 12, 0, RGB(0, 0, 128), RGB(0, 0, 255), "########"},
        FaceCase{"Countdown", Countdown, 1, 3, 45, RGB(128, 0, 0), RGB(255, 0, 0), "#mmm#hmm"},
        FaceCase{"GreyScales", Discharge, 0, 3, 45, kLightGray, kWhite, "#mmm#hmm"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TClockWindowTest, TheBarShowsTheShareOfItsScale) {
  WriteSetting("RoundClock", "0");
  WriteSetting("Automatic", "0");
  StartIn(Discharge);
  StartRun();
  EXPECT_EQ(BarRight(), 0);
  SetTime(2, 30);
  // On this run's full scale, reached at 5:00, 2:30 is half, which puts the bar's end at 50.
  EXPECT_EQ(BarRight(), 50);
  EXPECT_EQ(ClockPixel(25, 9), RGB(0, 0, 255));
  SetTime(5, 0);
  EXPECT_EQ(BarRight(), 100);

  AnswerMessageBoxes(IDYES);
  Command(122);
  Command(111);
  StartRun();  // 120 minutes
  // The second run's scale is 120 minutes, so it starts full and 0:30 is a quarter: 25.
  EXPECT_EQ(BarRight(), 100);
  SetTime(0, 30);
  EXPECT_EQ(BarRight(), 25);
  // Column 12 lies inside the bar, which is now red.
  EXPECT_EQ(ClockPixel(12, 9), RGB(255, 0, 0));
}

TEST_F(TClockWindowTest, ACountdownOfNoMinutesShowsAnEmptyBarAndRunsOn) {
  WriteSetting("RoundClock", "0");
  // The countdown file given here sets a countdown of 0 minutes.
  StartIn(Countdown, "2\r\n0\r\n01.12.126\r\n0\r\n02.12.126\r\n");
  StartRun();
  EXPECT_EQ(CountdownMinutes, 0);
  EXPECT_EQ(ClockText(), "00:00");
  EXPECT_EQ(BarRight(), 0);
  AdvanceTo(2);
  EXPECT_EQ(ClockText(), "00:00");
  EXPECT_EQ(BarRight(), 0);
  EXPECT_TRUE(IsRunning());
  // After the run, the file holds two more lines, and its first line has gone from 2 to 3.
  EXPECT_EQ(folder.Read("countdwn.txt"),
            "3\r\n0\r\n01.12.126\r\n0\r\n02.12.126\r\n2\r\n16.12.126\r\n");
}

struct SizeCase {
  const char* name;
  const char* roundClock;
  RunMode mode;
  int width;
  int height;
};

void PrintTo(const SizeCase& c, std::ostream* out) {
  *out << c.name;
}

class ClockSizeTest : public TClockWindowTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(ClockSizeTest, OuterSizeLeavesThisClientArea) {
  const SizeCase& c = GetParam();
  WriteSetting("RoundClock", c.roundClock);
  StartIn(c.mode);
  StartRun();
  RECT client;
  GetClientRect(ClockWindowHandle, &client);
  // Round clients are 103 pixels square for a countdown and 121 for a discharge run; the bar is
  // 100 x 18 in both modes.
  EXPECT_EQ(client.right - client.left, c.width);
  EXPECT_EQ(client.bottom - client.top, c.height);
}

INSTANTIATE_TEST_SUITE_P(All, ClockSizeTest,
                         ::testing::Values(SizeCase{"RoundCountdown", "1", Countdown, 103, 103},
                                           SizeCase{"RoundDischarge", "1", Discharge, 121, 121},
                                           SizeCase{"BarCountdown", "0", Countdown, 100, 18},
                                           SizeCase{"BarDischarge", "0", Discharge, 100, 18}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TClockWindowTest, NoDrawingObjectOutlivesADrawing) {
  StartIn(Discharge);
  StartRun();
  const GdiCounts before = LiveGdiObjects();
  // All four combinations of shape and colour are checked. The GDI count is taken both after the
  // drawing that SetTime triggers and after a full repaint.
  for (int round : {1, 0}) {
    for (int color : {1, 0}) {
      SCOPED_TRACE(testing::Message() << "round " << round << " colour " << color);
      RoundClock = static_cast<std::int16_t>(round);
      Color = static_cast<std::int16_t>(color);
      SetTime(13, 25);
      EXPECT_EQ(LiveGdiObjects(), before);
      InvalidateRect(ClockWindowHandle, nullptr, TRUE);
      // InvalidateRect with erase only queues the paint; processing messages delivers it before
      // the count is checked.
      platform.ProcessMessages();
      EXPECT_EQ(LiveGdiObjects(), before);
    }
  }
}

TEST_F(TClockWindowTest, ARepaintDrawsTheSamePictureAgain) {
  StartIn(Discharge);
  StartRun();
  SetTime(15, 30);
  const std::string face = Face(RGB(0, 0, 128), RGB(0, 0, 255));
  HDC dc = GetDC(ClockWindowHandle);
  RECT all{0, 0, 121, 121};
  // The face is wiped white by hand, so the repaint must rebuild the same picture from the clock's
  // state.
  FillRect(dc, &all, GetStockObject(WHITE_BRUSH));
  ReleaseDC(ClockWindowHandle, dc);
  InvalidateRect(ClockWindowHandle, nullptr, TRUE);
  platform.ProcessMessages();
  EXPECT_EQ(Face(RGB(0, 0, 128), RGB(0, 0, 255)), face);
  EXPECT_EQ(ClockText(), "15:30");
}

TEST_F(TClockWindowTest, TheClockShowsTheProgramsIcon) {
  StartIn(Discharge);
  StartRun();
  auto icon = [this](HWND window) {
    // The icons are compared as 32-pixel images, reached through each window's Qt frame.
    return platform.Core().Find(window)->GetPeer()->Frame()->windowIcon().pixmap(32).toImage();
  };
  const QImage clock = icon(ClockWindowHandle);
  ASSERT_FALSE(clock.isNull());
  EXPECT_EQ(clock, icon(Main()->HWindow));
}

TEST_F(TClockWindowTest, TheSystemMenuHoldsMoveCloseAndTheHideItem) {
  StartIn(Discharge);
  StartRun();
  HMENU system = GetSystemMenu(ClockWindowHandle, FALSE);
  std::vector<UINT> ids;
  for (int i = 0; i < GetMenuItemCount(system); ++i) {
    UINT id = GetMenuItemID(system, i);
    // Separators are skipped, so only command items are listed, in menu order.
    if (!(GetMenuState(system, static_cast<UINT>(i), MF_BYPOSITION) & MF_SEPARATOR))
      ids.push_back(id);
  }
  EXPECT_EQ(ids, (std::vector<UINT>{SC_MOVE, SC_CLOSE, SC_HIDEMAIN}));
  char text[64];
  GetMenuString(system, SC_HIDEMAIN, text, sizeof text, MF_BYCOMMAND);
  EXPECT_STREQ(text, "Hauptfenster verbergen");
}

TEST_F(TClockWindowTest, HidingAndShowingTheMainWindow) {
  StartIn(Discharge);
  StartRun();
  HWND main = Main()->HWindow;
  HMENU system = GetSystemMenu(ClockWindowHandle, FALSE);
  auto item = [&] {
    char text[64] = "";
    // The last item of the system menu is the hide/show toggle; its id changes along with its
    // text.
    const UINT id = GetMenuItemID(system, GetMenuItemCount(system) - 1);
    GetMenuString(system, id, text, sizeof text, MF_BYCOMMAND);
    return std::to_string(id) + " " + text;
  };

  // Command 142 hides the main window, just as the menu item does, and the menu item then offers
  // to show it.
  Command(142);
  EXPECT_FALSE(IsWindowVisible(main));
  EXPECT_EQ(item(), "3232 Hauptfenster zeigen");
  SendMessage(ClockWindowHandle, WM_SYSCOMMAND, SC_SHOWMAIN, 0);
  EXPECT_TRUE(IsWindowVisible(main));
  EXPECT_EQ(item(), "3216 Hauptfenster verbergen");
  SendMessage(ClockWindowHandle, WM_SYSCOMMAND, SC_HIDEMAIN, 0);
  EXPECT_FALSE(IsWindowVisible(main));
  EXPECT_EQ(item(), "3232 Hauptfenster zeigen");

  // The end of the run brings the main window back.
  AnswerMessageBoxes(IDYES);
  Command(122);
  EXPECT_TRUE(IsWindowVisible(main));
  EXPECT_TRUE(IsIdle());
}

TEST_F(TClockWindowTest, ClosingTheClockAsksToStopTheRun) {
  StartIn(Countdown);
  // With No as the answer, closing only asks: the run goes on, with its time unchanged.
  AnswerMessageBoxes(IDNO);
  StartRun();
  SendMessage(ClockWindowHandle, WM_SYSCOMMAND, SC_CLOSE, 0);
  platform.ProcessMessages();
  EXPECT_EQ(AskedBoxes(), "Countdown stoppen|Wollen Sie den Countdown wirklich abbrechen?|0x14\n");
  EXPECT_TRUE(IsRunning());
  EXPECT_EQ(ClockText(), "05:00");

  AnswerMessageBoxes(IDYES);
  // WM_CLOSE asks the same question as the menu's close item. With Yes as the answer, the run
  // ends.
  PostMessage(ClockWindowHandle, WM_CLOSE, 0, 0);
  platform.ProcessMessages();
  EXPECT_EQ(AskedBoxes(), "Countdown stoppen|Wollen Sie den Countdown wirklich abbrechen?|0x14\n");
  EXPECT_TRUE(IsIdle());
}

}  // namespace
