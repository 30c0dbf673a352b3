#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "log/RunLog.h"
#include "log/TPerformanceArray.h"
#include "platform/core/Api.h"
#include "platform/core/PlatformCore.h"
#include "platform/gdi/Surface.h"
#include "platform/menu/MenuApi.h"
#include "state/ProgramState.h"
#include "support/GdiCanvas.h"
#include "support/ProgramFixture.h"
#include "ui/TToolBar.h"
#include "ui/TToolItem.h"
#include "views/DayNumbering.h"
#include "views/TChartWindow.h"
#include "views/TPointArray.h"

namespace {

constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kGreen = 0xFF008000;

// A log file's text from (minutes, date) pairs.
std::string LogText(const std::vector<std::pair<int, std::string>>& entries) {
  std::string text = std::to_string(entries.size()) + "\r\n";
  for (const auto& [minutes, date] : entries) {
    text += std::to_string(minutes) + "\r\n" + date + "\r\n";
  }
  return text;
}

class ChartTest : public ProgramFixture {
 protected:
  // Starts the program in discharge mode with this log, unless it runs, and opens the chart.
  TChartWindow* OpenChart(const std::string& log) {
    folder.Write("dischrge.txt", log);
    if (!app) StartProgram();
    Command(132);
    return Chart();
  }
  void CloseChart(TChartWindow* chart) {
    SendMessage(chart->HWindow, WM_CLOSE, 0, 0);
    platform.ProcessMessages();
  }
  TChartWindow* Chart() {
    return dynamic_cast<TChartWindow*>(platform.Core().Find(ChartWindowHandle));
  }
  static QRgb At(const TChartWindow& chart, int x, int y) {
    return chart.GetSurface()->Image().pixel(x, y);
  }
  // The columns of row y, from x0 on, that are black.
  static std::vector<int> BlackColumns(const TChartWindow& chart, int y, int x0) {
    std::vector<int> columns;
    for (int x = x0; x < chart.GetSurface()->Image().width(); ++x) {
      if (At(chart, x, y) == kBlack) columns.push_back(x);
    }
    return columns;
  }
  // Whether the text, drawn at the point with the alignment (in the chart's 10-point Arial or
  // in a device context's default font), shows in black on the chart.
  static bool ShowsText(const TChartWindow& chart, int x, int y, UINT align, const char* text,
                        bool chartFont = true) {
    const QImage& image = chart.GetSurface()->Image();
    GdiCanvas canvas(image.width(), image.height());
    LOGFONT description{};
    description.lfHeight = 13;
    std::strcpy(description.lfFaceName, "Arial");
    HFONT font = chartFont ? CreateFontIndirect(&description) : 0;
    HGDIOBJ old = chartFont ? SelectObject(canvas.Dc(), font) : 0;
    SetBkMode(canvas.Dc(), TRANSPARENT);
    SetTextAlign(canvas.Dc(), align);
    TextOut(canvas.Dc(), x, y, text, static_cast<int>(std::strlen(text)));
    if (chartFont) {
      SelectObject(canvas.Dc(), old);
      DeleteObject(font);
    }
    int ink = 0;
    for (int py = 0; py < image.height(); ++py) {
      for (int px = 0; px < image.width(); ++px) {
        if (canvas.At(px, py) == RGB(255, 255, 255)) continue;
        ++ink;
        if (image.pixel(px, py) != kBlack) return false;
      }
    }
    return ink > 0;
  }
  static int GreenOutside(const TChartWindow& chart, const RECT& area) {
    const QImage& image = chart.GetSurface()->Image();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        bool inside = x >= area.left && x <= area.right && y >= area.top && y <= area.bottom;
        if (!inside && image.pixel(x, y) == kGreen) ++count;
      }
    }
    return count;
  }
  TToolItem* ChartButton() {
    Array& items = Main()->GetToolBar()->Items;
    for (int i = 0; i < items.GetItemsInContainer(); ++i) {
      auto& item = static_cast<TToolItem&>(items[i]);
      if (item.CommandId == 132) return &item;
    }
    return nullptr;
  }
};

// One run of 45 minutes on 15 March 1995 (day 438) in the 300 x 200 window (client 292 x 173,
// plot from x 30 to 287 and y 7 to 148). Two days of room on either side would make its bar a
// block over half the plot with no date anywhere: the range is widened to 32 days, which hold
// 1 March, and the lone bar is named by its date.
TEST_F(ChartTest, TheFirstRunIsOneBarWithItsDate) {
  TChartWindow* chart = OpenChart(LogText({{45, "15.03.95"}}));
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->GetMinDay(), 422);
  EXPECT_EQ(chart->GetMaxDay(), 454);
  EXPECT_EQ(chart->GetMaxMinutes(), 45);
  EXPECT_EQ(chart->GetPlotArea(), (RECT{30, 7, 287, 148}));

  // Axes.
  for (int y = 7; y <= 148; ++y) EXPECT_EQ(At(*chart, 30, y), kBlack) << y;
  EXPECT_EQ(BlackColumns(*chart, 148, 23).front(), 24);  // the hour tick at 0 reaches x 24
  EXPECT_EQ(BlackColumns(*chart, 148, 0).back(), 287);

  // Minute ticks: 6 pixels at 0, 3 pixels at 15, 30 and 45; labels only at 0 and 30.
  EXPECT_EQ(BlackColumns(*chart, 101, 0), (std::vector<int>{27, 28, 29, 30}));  // no label
  EXPECT_EQ(BlackColumns(*chart, 54, 23), (std::vector<int>{27, 28, 29, 30}));
  EXPECT_EQ(BlackColumns(*chart, 7, 0).front(), 27);
  EXPECT_TRUE(ShowsText(*chart, 22, 152, TA_RIGHT | TA_BASELINE, "0"));
  EXPECT_TRUE(ShowsText(*chart, 22, 58, TA_RIGHT | TA_BASELINE, "30"));

  // The day axis: 1 March with its month number and, there being no New Year, its year.
  const int march = chart->DayToX(424);
  EXPECT_EQ(BlackColumns(*chart, 149, 31), (std::vector<int>{march}));
  EXPECT_TRUE(ShowsText(*chart, march, 151, TA_CENTER | TA_TOP, "03"));
  EXPECT_TRUE(ShowsText(*chart, march, 161, TA_CENTER | TA_TOP, "1995"));

  // The bar: days 437 to 439, over the full height of the plot; its date beside its top.
  const int left = chart->DayToX(437);
  const int right = chart->DayToX(439);
  EXPECT_LT(right - left, 20);
  for (int y = 0; y < 173; ++y) {
    for (int x = 0; x < 292; ++x) {
      const bool inBar = x >= left && x <= right && y >= 7 && y <= 147;
      ASSERT_EQ(At(*chart, x, y) == kGreen, inBar) << x << "," << y;
    }
  }
  EXPECT_TRUE(ShowsText(*chart, right + 4, 7, TA_LEFT | TA_TOP, "15.03.1995"));
}

// 10 February 1994 (day 40) to 20 June 1996 (day 901), in a window wide enough for every label.
TEST_F(ChartTest, DayAxisTicksAndLabelsTheFirstOfEveryMonth) {
  TChartWindow* chart = OpenChart(
      LogText({{100, "10.02.94"}, {120, "01.01.95"}, {90, "01.03.96"}, {60, "20.06.96"}}));
  ASSERT_NE(chart, nullptr);
  MoveWindow(chart->HWindow, 50, 50, 1200, 300, TRUE);
  platform.ProcessMessages();
  EXPECT_EQ(chart->GetMinDay(), 38);
  EXPECT_EQ(chart->GetMaxDay(), 903);
  const RECT plot = chart->GetPlotArea();
  ASSERT_EQ(plot, (RECT{30, 7, 1187, 248}));
  auto x = [](std::int32_t day) { return static_cast<int>((day - 38) * 1157.0 / 865 + 30.5); };

  struct Tick {
    int year;
    int month;
  };
  std::vector<Tick> ticks;
  for (int m = 3; m <= 12; ++m) ticks.push_back({1994, m});
  for (int m = 1; m <= 12; ++m) ticks.push_back({1995, m});
  for (int m = 1; m <= 6; ++m) ticks.push_back({1996, m});
  std::vector<int> expected;
  for (const Tick& t : ticks) expected.push_back(x(DayNumbering::DayNumber(t.year, t.month, 1)));
  EXPECT_EQ(BlackColumns(*chart, 249, 31), expected);
  // 1 March 1996 is the real day 790, one day after 28 February's tick would have been.
  EXPECT_EQ(x(790), x(DayNumbering::DayNumber(1996, 3, 1)));

  for (const Tick& t : ticks) {
    const int tx = x(DayNumbering::DayNumber(t.year, t.month, 1));
    if (t.month == 1) {
      for (int y = 249; y <= 258; ++y) EXPECT_EQ(At(*chart, tx, y), kBlack);
      EXPECT_TRUE(ShowsText(*chart, tx, 259, TA_CENTER | TA_TOP, std::to_string(t.year).c_str()));
    } else {
      for (int y = 249; y <= 250; ++y) EXPECT_EQ(At(*chart, tx, y), kBlack);
      char label[4];
      std::snprintf(label, sizeof label, "%02d", t.month);
      EXPECT_TRUE(ShowsText(*chart, tx, 251, TA_CENTER | TA_TOP, label)) << label;
    }
  }
  EXPECT_FALSE(
      ShowsText(*chart, x(DayNumbering::DayNumber(1994, 1, 1)), 259, TA_CENTER | TA_TOP, "1994"));
}

TEST_F(ChartTest, RecentYearsAreDrawnWithTheirYearAndMonths) {
  TChartWindow* chart = OpenChart(
      LogText({{240, "05.03.125"}, {255, "20.09.125"}, {230, "10.02.126"}, {250, "16.12.126"}}));
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->GetMinDay(), DayNumbering::DayNumber(2025, 3, 3));
  EXPECT_EQ(chart->GetMaxDay(), DayNumbering::DayNumber(2026, 12, 18));
  EXPECT_EQ(GreenOutside(*chart, chart->GetPlotArea()), 0);

  // A tick at the first of every month from April 2025 to December 2026, the year under 2026.
  const std::vector<int> ticks = BlackColumns(*chart, 149, 31);
  EXPECT_EQ(ticks.size(), 21u);
  const int newYear = chart->DayToX(DayNumbering::DayNumber(2026, 1, 1));
  EXPECT_TRUE(ShowsText(*chart, newYear, 159, TA_CENTER | TA_TOP, "2026"));
  EXPECT_EQ(At(*chart, newYear, 158), kBlack);
}

TEST_F(ChartTest, AMonthRangeWithoutNewYearStillNamesItsYear) {
  TChartWindow* chart = OpenChart(LogText({{100, "20.03.126"}, {110, "10.06.126"}}));
  ASSERT_NE(chart, nullptr);
  const int april = chart->DayToX(DayNumbering::DayNumber(2026, 4, 1));
  EXPECT_TRUE(ShowsText(*chart, april, 151, TA_CENTER | TA_TOP, "04"));
  // Under the first month number, with blank rows between them.
  EXPECT_TRUE(ShowsText(*chart, april, 161, TA_CENTER | TA_TOP, "2026"));
  for (int y : {161, 162}) EXPECT_TRUE(BlackColumns(*chart, y, 31).empty()) << y;
}

// 1 June 1994 to 15 August 1995: every month has its number, but those next to New Year would
// touch the year and give way to it.
TEST_F(ChartTest, AMonthNumberThatWouldTouchTheYearIsLeftOut) {
  TChartWindow* chart = OpenChart(LogText({{100, "01.06.94"}, {120, "15.08.95"}}));
  ASSERT_NE(chart, nullptr);
  auto x = [chart](int year, int month) {
    return chart->DayToX(DayNumbering::DayNumber(year, month, 1));
  };
  EXPECT_TRUE(ShowsText(*chart, x(1995, 1), 159, TA_CENTER | TA_TOP, "1995"));
  EXPECT_FALSE(ShowsText(*chart, x(1994, 12), 151, TA_CENTER | TA_TOP, "12"));
  EXPECT_FALSE(ShowsText(*chart, x(1995, 2), 151, TA_CENTER | TA_TOP, "02"));
  EXPECT_TRUE(ShowsText(*chart, x(1994, 11), 151, TA_CENTER | TA_TOP, "11"));
  EXPECT_TRUE(ShowsText(*chart, x(1995, 3), 151, TA_CENTER | TA_TOP, "03"));
  // Their ticks stay.
  for (int month : {12, 13, 14}) EXPECT_EQ(At(*chart, x(1994, month), 149), kBlack) << month;
}

// The last label stays whole inside the 292 pixels of the client area: where it would cross the
// edge it moves in to end there.
TEST_F(ChartTest, TheRightmostLabelStaysInsideTheWindow) {
  struct Case {
    std::string log;
    int year;
    int month;
    const char* text;
    bool movedIn;
  };
  const Case cases[] = {
      {LogText({{100, "10.02.94"}, {60, "20.06.96"}}), 1996, 5, "05", false},
      {LogText({{240, "05.03.125"}, {250, "16.12.126"}}), 2026, 11, "11", false},
      {LogText({{240, "03.03.125"}, {250, "01.11.126"}}), 2026, 11, "11", true},
      {LogText({{240, "03.03.125"}, {250, "30.12.125"}}), 2026, 1, "2026", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TChartWindow* chart = OpenChart(c.log);
    ASSERT_NE(chart, nullptr);
    const int y = c.month == 1 ? 159 : 151;
    if (c.movedIn) {
      EXPECT_TRUE(ShowsText(*chart, 292, y, TA_RIGHT | TA_TOP, c.text));
    } else {
      const int x = chart->DayToX(DayNumbering::DayNumber(c.year, c.month, 1));
      EXPECT_TRUE(ShowsText(*chart, x, y, TA_CENTER | TA_TOP, c.text));
    }
    CloseChart(chart);
  }
}

// A hundred-hour run: the minute labels run to four digits and start at the window's edge.
TEST_F(ChartTest, AWideMinuteLabelStaysWhole) {
  TChartWindow* chart = OpenChart(LogText({{6000, "15.03.95"}}));
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->GetMaxMinutes(), 6000);
  EXPECT_TRUE(ShowsText(*chart, 0, chart->MinutesToY(6000) + 4, TA_LEFT | TA_BASELINE, "6000"));
  EXPECT_TRUE(ShowsText(*chart, 22, chart->MinutesToY(600) + 4, TA_RIGHT | TA_BASELINE, "600"));
}

// The bars are drawn column by column, yet the picture is that of every bar drawn in turn: for
// entries of one day, on neighbouring days, out of order, of no or negative minutes, in narrow
// and wide windows.
TEST_F(ChartTest, TheBarsShowWhatDrawingEveryBarWouldShow) {
  const std::vector<std::pair<int, std::string>> crowded = {
      {45, "15.03.95"},  {120, "15.03.95"}, {80, "15.03.95"},  {0, "16.03.95"},
      {200, "17.03.95"}, {10, "01.01.96"},  {90, "30.06.94"},  {0, "01.07.94"},
      {75, "02.07.94"},  {33, "31.12.99"},  {-40, "02.07.94"}, {-20, "03.07.94"}};
  std::vector<std::pair<int, std::string>> many;
  for (int i = 0; i < 2000; ++i) {
    char date[16];
    std::snprintf(date, sizeof date, "%02d.%02d.%d", 1 + i * 7 % 28, 1 + i * 5 % 12,
                  95 + i * 13 % 31);
    many.emplace_back(20 + i * 37 % 300, date);
  }
  const std::string logs[] = {LogText(crowded), LogText(many)};
  for (const std::string& log : logs) {
    TChartWindow* chart = OpenChart(log);
    ASSERT_NE(chart, nullptr);
    ASSERT_EQ(chart->GetPoints().GetItemsInContainer(), std::stoi(log));
    for (int width : {300, 1600}) {
      SCOPED_TRACE(width);
      MoveWindow(chart->HWindow, 50, 50, width, 300, TRUE);
      platform.ProcessMessages();
      const QImage& image = chart->GetSurface()->Image();
      GdiCanvas canvas(image.width(), image.height());
      HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 128, 0));
      HBRUSH brush = CreateSolidBrush(RGB(0, 128, 0));
      HGDIOBJ oldPen = SelectObject(canvas.Dc(), pen);
      HGDIOBJ oldBrush = SelectObject(canvas.Dc(), brush);
      const TPointArray& points = chart->GetPoints();
      for (int i = 0; i < points.GetItemsInContainer(); ++i) {
        std::int32_t day;
        std::int16_t minutes;
        points.GetPoint(i, day, minutes);
        Rectangle(canvas.Dc(), chart->DayToX(day - 1), chart->MinutesToY(minutes),
                  chart->DayToX(day + 1) + 1, chart->GetPlotArea().bottom);
      }
      SelectObject(canvas.Dc(), oldPen);
      SelectObject(canvas.Dc(), oldBrush);
      DeleteObject(pen);
      DeleteObject(brush);
      int green = 0;
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
          const bool bar = canvas.At(x, y) == RGB(0, 128, 0);
          green += bar ? 1 : 0;
          ASSERT_EQ(image.pixel(x, y) == kGreen, bar) << x << "," << y;
        }
      }
      EXPECT_GT(green, 0);
    }
    CloseChart(chart);
  }
}

TEST_F(ChartTest, ALogOutOfDateOrderIsDrawnInsideThePlot) {
  // The last entry lies well before the first: the range still spans all three.
  TChartWindow* chart = OpenChart(LogText({{60, "20.06.96"}, {120, "15.03.95"}, {90, "10.02.94"}}));
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->GetMinDay(), 38);
  EXPECT_EQ(chart->GetMaxDay(), 903);
  const RECT plot = chart->GetPlotArea();
  EXPECT_EQ(GreenOutside(*chart, plot), 0);
  for (std::int32_t day : {40, 438, 901}) {
    EXPECT_EQ(At(*chart, chart->DayToX(day), plot.bottom - 1), kGreen) << day;
  }
}

TEST_F(ChartTest, NothingToDrawGivesTheFourLineMessage) {
  const std::string logs[] = {
      LogText({}),
      LogText({{0, "15.03.95"}, {0, "16.03.95"}, {0, "01.01.126"}, {0, "02.01.126"}}),
  };
  for (const std::string& log : logs) {
    TChartWindow* chart = OpenChart(log);
    ASSERT_NE(chart, nullptr);
    // 292 x 173: centred on x 146, around y 86.
    EXPECT_TRUE(ShowsText(*chart, 146, 46, TA_CENTER | TA_TOP, "Ihre Daten", false));
    EXPECT_TRUE(ShowsText(*chart, 146, 62, TA_CENTER | TA_TOP, "sind alle Null!", false));
    EXPECT_TRUE(ShowsText(*chart, 146, 94, TA_CENTER | TA_TOP, "Sie können daher nicht", false));
    EXPECT_TRUE(ShowsText(*chart, 146, 110, TA_CENTER | TA_TOP, "dargestellt werden.", false));
    EXPECT_NE(At(*chart, 30, 100), kBlack);  // no axis
    CloseChart(chart);
  }
}

TEST_F(ChartTest, APaintLeavesNoDrawingObjectAndTheArrowCursor) {
  folder.Write("dischrge.txt", LogText({{45, "15.03.95"}, {100, "01.04.95"}}));
  StartProgram();
  const GdiCounts before = LiveGdiObjects();
  Command(132);
  TChartWindow* chart = Chart();
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(LiveGdiObjects(), before);
  MoveWindow(chart->HWindow, 50, 50, 500, 400, TRUE);
  platform.ProcessMessages();
  EXPECT_EQ(LiveGdiObjects(), before);
  EXPECT_EQ(GetCursor(), LoadCursor(0, IDC_ARROW));
}

TEST_F(ChartTest, TheWindowKeepsItsMinimumSizeAndRescalesWhenResized) {
  TChartWindow* chart = OpenChart(LogText({{45, "15.03.95"}}));
  ASSERT_NE(chart, nullptr);
  MINMAXINFO info;
  info.ptMaxSize = {648, 488};
  info.ptMaxPosition = {-4, -4};
  info.ptMinTrackSize = {100, 27};
  info.ptMaxTrackSize = {648, 488};
  SendMessage(chart->HWindow, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(info.ptMinTrackSize, (POINT{220, 150}));
  EXPECT_EQ(info.ptMaxSize, (POINT{648, 488}));
  EXPECT_EQ(info.ptMaxPosition, (POINT{-4, -4}));
  EXPECT_EQ(info.ptMaxTrackSize, (POINT{648, 488}));

  // Outer 220 x 150 is a client area of 212 x 123.
  RECT client;
  MoveWindow(chart->HWindow, 50, 50, 100, 80, TRUE);
  platform.ProcessMessages();
  GetClientRect(chart->HWindow, &client);
  EXPECT_EQ(client, (RECT{0, 0, 212, 123}));
  EXPECT_EQ(chart->GetPlotArea(), (RECT{30, 7, 207, 98}));

  MoveWindow(chart->HWindow, 50, 50, 408, 327, TRUE);
  platform.ProcessMessages();
  GetClientRect(chart->HWindow, &client);
  EXPECT_EQ(client, (RECT{0, 0, 400, 300}));
  EXPECT_EQ(chart->GetPlotArea(), (RECT{30, 7, 395, 275}));
  EXPECT_EQ(At(*chart, chart->DayToX(438), 7), kGreen);
  EXPECT_EQ(At(*chart, 395, 275), kBlack);
}

TEST_F(ChartTest, WhileOpenTheChartCommandIsBlockedAndClosingRestoresIt) {
  TChartWindow* chart = OpenChart(LogText({{45, "15.03.95"}}));
  ASSERT_NE(chart, nullptr);
  HMENU menu = GetMenu(Main()->HWindow);
  EXPECT_EQ(chart->Title, "bisherige Entladungen");
  EXPECT_EQ(ChartWindowHandle, chart->HWindow);
  EXPECT_EQ(GetMenuState(menu, 132, MF_BYCOMMAND), MF_GRAYED | MF_CHECKED);
  EXPECT_EQ(ChartButton()->Enabled, 0);

  // A command that comes anyway makes no second chart.
  Command(132);
  EXPECT_EQ(Chart(), chart);
  int charts = 0;
  for (TWindow* child : Main()->Children()) charts += dynamic_cast<TChartWindow*>(child) ? 1 : 0;
  EXPECT_EQ(charts, 1);

  PostMessage(chart->HWindow, WM_CLOSE, 0, 0);
  platform.ProcessMessages();
  EXPECT_EQ(ChartWindowHandle, nullptr);
  EXPECT_EQ(GetMenuState(menu, 132, MF_BYCOMMAND), MF_ENABLED | MF_UNCHECKED);
  EXPECT_EQ(ChartButton()->Enabled, 1);
}

TEST_F(ChartTest, TheCaptionFollowsTheModeAndTheChartGoesWithTheMainWindow) {
  folder.Write("countdwn.txt", LogText({{45, "15.03.95"}}));
  WriteSetting("StartMode", "0");
  StartProgram();
  Command(132);
  ASSERT_NE(Chart(), nullptr);
  EXPECT_EQ(Chart()->Title, "bisherige Countdowns");
  EXPECT_EQ(Chart()->GetPoints().GetItemsInContainer(), 1);
  Main()->CloseWindow();
  platform.ProcessMessages();
  EXPECT_EQ(ChartWindowHandle, nullptr);
}

TEST_F(ChartTest, DuringARunTheChartShowsTheStoredRunsOnly) {
  folder.Write("dischrge.txt", LogText({{45, "15.03.95"}, {100, "01.04.95"}}));
  StartProgram();
  Command(121);
  platform.AdvanceSeconds(130);
  ASSERT_NE(folder.Read("dischrge.txt").find("3\r\n"), std::string::npos);
  Command(132);
  ASSERT_NE(Chart(), nullptr);
  EXPECT_EQ(Chart()->GetPoints().GetItemsInContainer(), 2);
  EXPECT_EQ(RunLogEntries(), (std::vector<std::string>{"45@15.03.95", "100@01.04.95"}));
}

}  // namespace
