/*
 * Draws a list of readings in TBatteryDayWindow and checks pixel colours at positions taken from
 * the window's own mapping methods (MinuteToX, PercentToY, PowerToY, GetPlotArea), so the checks
 * follow the layout rather than fixed coordinates. The fixture pins the time zone, and Open makes
 * the window with the fixed minute kNow and pumps messages so it is painted before any pixel is
 * read. The tests cover a day with a run, sleep and mains, switching the span by key and by click,
 * and a span holding no readings.
 */
#include "views/TBatteryDayWindow.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <vector>

#include "platform/context/Api.h"
#include "platform/window/TApplication.h"
#include "support/ProgramFixture.h"
#include "support/WindowPixels.h"

namespace {

// Compared as exact COLORREF values, so each must match what the window paints.
constexpr COLORREF kPercent = RGB(0, 128, 0);
constexpr COLORREF kPower = RGB(192, 0, 0);
constexpr COLORREF kRunShade = RGB(208, 224, 255);
constexpr COLORREF kSleepShade = RGB(224, 224, 224);
constexpr COLORREF kMains = RGB(224, 176, 0);
// 17 December 2026, 12:00 UTC, as a calendar minute.
constexpr std::int64_t kNow = 1797508800 / 60;

// Builds a reading minutesAgo before kNow, whose status follows onMains; for example At(60, 60, 6)
// is kNow - 60 at 60 % and 6 W on battery, discharging.
DayReading At(std::int64_t minutesAgo, double percent, double watts, bool onMains = false,
              DayEvent event = DayEvent::Reading) {
  return {kNow - minutesAgo,
          percent,
          std::nullopt,
          watts,
          onMains,
          onMains ? BatteryStatus::Charging : BatteryStatus::Discharging,
          event};
}

class TBatteryDayWindowTest : public ProgramFixture {
 protected:
  // Setting TZ and calling tzset makes local time equal UTC, so day boundaries drawn by the window
  // agree with the UTC minute in kNow on any host.
  TBatteryDayWindowTest() {
    setenv("TZ", "UTC", 1);
    tzset();
  }

  TBatteryDayWindow* Open(std::vector<DayReading> readings,
                          std::vector<TBatteryDayWindow::RunSpan> runs = {}) {
    // MakeWindow creates it, and ProcessMessages delivers the paint before the caller reads
    // pixels.
    auto* window = new TBatteryDayWindow(Main(), std::move(readings), std::move(runs), kNow);
    EXPECT_NE(app->MakeWindow(window), nullptr);
    platform.ProcessMessages();
    return window;
  }
};

TEST_F(TBatteryDayWindowTest, DrawsTheDayWithRunsMainsAndSleep) {
  // Twelve hours ago on battery from 90 % at 8 W; a run from ten to eight hours ago; asleep from
  // seven to six hours ago; on the mains from three hours ago.
  const std::vector<DayReading> readings = {
      At(12 * 60, 90, 8),
      At(7 * 60, 50, 8),
      At(7 * 60 - 1, 50, 8, false, DayEvent::Sleep),
      At(6 * 60, 48, 8, false, DayEvent::Wake),
      At(6 * 60 - 1, 48, 8),
      At(3 * 60, 30, 8),
      At(3 * 60 - 1, 30, 20, true),
      At(0, 80, 20, true),
  };
  StartProgram();
  // Counted after StartProgram and before Open, so the comparison after delete catches only
  // drawing objects the window leaves behind.
  const GdiCounts before = LiveGdiObjects();
  TBatteryDayWindow* window = Open(readings, {{kNow - 10 * 60, kNow - 8 * 60}});
  EXPECT_EQ(window->GetSpan(), TBatteryDayWindow::Span::Day);
  // The highest watts among the readings are the 20 W mains readings, so the power axis tops out
  // there.
  EXPECT_EQ(window->GetMaxPower(), 20);
  {
    WindowPixels pixels(window->HWindow);
    const RECT plot = window->GetPlotArea();
    EXPECT_EQ(pixels.At(window->MinuteToX(kNow - 12 * 60), window->PercentToY(90)), kPercent);
    EXPECT_EQ(pixels.At(window->MinuteToX(kNow - 12 * 60), window->PowerToY(8)), kPower);
    // The run shaded, nothing before it; the sleep grey and without a line; the mains' band.
    EXPECT_EQ(pixels.At(window->MinuteToX(kNow - 9 * 60), plot.top + 2), kRunShade);
    // Eleven hours ago lies before the run, which starts at ten.
    EXPECT_NE(pixels.At(window->MinuteToX(kNow - 11 * 60), plot.top + 2), kRunShade);
    // Six and a half hours ago, midway through the sleep that runs from seven hours less a minute
    // to six hours ago.
    const int asleep = window->MinuteToX(kNow - 6 * 60 - 30);
    EXPECT_EQ(pixels.At(asleep, plot.top + 2), kSleepShade);
    // FirstColumnWith gives -1 when no pixel in the box has the colour, so no percent line crosses
    // the sleep within two pixels either side.
    EXPECT_EQ(pixels.FirstColumnWith(kPercent, asleep - 2, plot.top, asleep + 2, plot.bottom - 1),
              -1);
    EXPECT_EQ(pixels.At(window->MinuteToX(kNow - 60), plot.bottom - 2), kMains);
    // Five hours ago comes before the mains readings begin at three hours less a minute.
    EXPECT_NE(pixels.At(window->MinuteToX(kNow - 5 * 60), plot.bottom - 2), kMains);
  }
  delete window;
  EXPECT_EQ(LiveGdiObjects(), before);
}

TEST_F(TBatteryDayWindowTest, TheSpanIsChosenByKeyOrClick) {
  // A reading 20 days ago lies outside the day and the week, inside the month.
  StartProgram();
  TBatteryDayWindow* window = Open({At(20 * 24 * 60, 70, 6), At(60, 60, 6)});
  const int left = window->GetPlotArea().left;
  {
    WindowPixels pixels(window->HWindow);
    // Around 65 %, where a line joining 70 % and 60 % would pass, there is no percent ink up to
    // the recent reading, because the reading 20 days ago lies outside the default Day span.
    EXPECT_EQ(pixels.FirstColumnWith(kPercent, left + 1, window->PercentToY(65) - 1,
                                     window->MinuteToX(kNow - 61) - 1, window->PercentToY(65) + 1),
              -1);
  }
  SendMessage(window->HWindow, WM_CHAR, '3', 0);
  platform.ProcessMessages();
  EXPECT_EQ(window->GetSpan(), TBatteryDayWindow::Span::Month);
  {
    WindowPixels pixels(window->HWindow);
    EXPECT_EQ(pixels.At(window->MinuteToX(kNow - 20 * 24 * 60), window->PercentToY(70)), kPercent);
  }
  const RECT week = window->GetSpanLabel(TBatteryDayWindow::Span::Week);
  // SendMessage runs the handler synchronously, so the span can be read without pumping.
  SendMessage(window->HWindow, WM_LBUTTONDOWN, 0, MAKELONG(week.left + 2, week.top + 2));
  EXPECT_EQ(window->GetSpan(), TBatteryDayWindow::Span::Week);
}

TEST_F(TBatteryDayWindowTest, SaysSoWithoutReadings) {
  StartProgram();
  // The only reading lies outside the default day span, so nothing is plotted.
  TBatteryDayWindow* window = Open({At(20 * 24 * 60, 70, 6)});
  WindowPixels pixels(window->HWindow);
  const RECT plot = window->GetPlotArea();
  EXPECT_EQ(pixels.FirstColumnWith(kPercent, plot.left, plot.top, plot.right, plot.bottom), -1);
  // Some black pixel inside the plot, kept 20 pixels from its top and bottom, stands for the
  // message text.
  EXPECT_EQ(pixels.FirstColumnWith(RGB(0, 0, 0), plot.left, plot.top + 20, plot.right,
                                   plot.bottom - 20) >= 0,
            true);
}

}  // namespace
