#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "history/History.h"
#include "platform/context/Api.h"
#include "platform/context/PlatformCore.h"
#include "platform/dialog/TDialog.h"
#include "platform/testing/DialogDriver.h"
#include "platform/window/TApplication.h"
#include "state/ProgramState.h"
#include "support/BatteryReading.h"
#include "support/ProgramFixture.h"
#include "support/SampleHistory.h"
#include "support/WindowPixels.h"
#include "ui/TStatusBar.h"
#include "views/DayNumbering.h"
#include "views/TChartWindow.h"
#include "views/TRunCurveWindow.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kPercent = RGB(0, 128, 0);
constexpr COLORREF kPower = RGB(192, 0, 0);
constexpr COLORREF kWear = RGB(128, 0, 128);
constexpr COLORREF kEstimate = RGB(0, 0, 192);
constexpr COLORREF kLeft = RGB(128, 128, 128);
constexpr int kList = 1101;

class HistoryViewsTest : public ProgramFixture {
 protected:
  ~HistoryViewsTest() override { CloseHistory(); }

  // Whether column x holds the colour within a row of y.
  static bool NearRow(const WindowPixels& pixels, int x, int y, COLORREF colour) {
    return pixels.At(x, y - 1) == colour || pixels.At(x, y) == colour ||
           pixels.At(x, y + 1) == colour;
  }

  // The curve windows the list dialog opened while the modal hook ran.
  std::vector<TRunCurveWindow*> CurvesOf(HWND dialog) {
    std::vector<TRunCurveWindow*> curves;
    for (TWindow* child : platform.Core().Find(dialog)->Children()) {
      if (auto* curve = dynamic_cast<TRunCurveWindow*>(child)) curves.push_back(curve);
    }
    return curves;
  }
};

TEST_F(HistoryViewsTest, TheCurveDrawsChargeAndPowerOverTheMinutes) {
  StartProgram();
  const GdiCounts before = LiveGdiObjects();
  std::vector<MinuteSample> samples(3);
  const double percents[] = {100, 50, 0};
  for (int i = 0; i < 3; ++i) {
    samples[i].Minute = i + 1;
    samples[i].Percent = percents[i];
    samples[i].PowerW = 8;
  }
  auto* curve = new TRunCurveWindow(Main(), "Verlauf", samples);
  ASSERT_NE(app->MakeWindow(curve), nullptr);
  platform.ProcessMessages();
  EXPECT_EQ(LiveGdiObjects(), before);
  EXPECT_EQ(curve->GetMaxMinute(), 15);
  EXPECT_EQ(curve->GetMaxPower(), 10);
  const RECT plot = curve->GetPlotArea();
  {
    WindowPixels pixels(curve->HWindow);

    // Axes on the left, the bottom and the right; the charge falls from the top to the bottom
    // edge, the power runs level at 8 W on a scale up to 10 W.
    for (int y = plot.top; y <= plot.bottom; ++y) EXPECT_EQ(pixels.At(plot.left, y), kBlack) << y;
    EXPECT_EQ(pixels.RowExcept(plot.bottom, curve->MinuteToX(3) + 1, plot.right, kBlack), "");
    EXPECT_EQ(pixels.At(curve->MinuteToX(1), curve->PercentToY(100)), kPercent);
    EXPECT_EQ(pixels.At(curve->MinuteToX(3), curve->PercentToY(0)), kPercent);
    EXPECT_TRUE(NearRow(pixels, curve->MinuteToX(1.5), curve->PercentToY(75), kPercent));
    EXPECT_TRUE(NearRow(pixels, curve->MinuteToX(2.5), curve->PercentToY(25), kPercent));
    EXPECT_EQ(
        pixels.RowExcept(curve->PowerToY(8), curve->MinuteToX(1), curve->MinuteToX(3), kPower), "");
  }
  // Enlarging the window rescales the curve with it.
  MoveWindow(curve->HWindow, 80, 80, 600, 400, TRUE);
  platform.ProcessMessages();
  EXPECT_GT(curve->GetPlotArea().right, plot.right);
  EXPECT_EQ(LiveGdiObjects(), before);
}

TEST_F(HistoryViewsTest, TheCurveDrawsTheRemainingTimeShownAgainstTheTimeReallyLeft) {
  StartProgram();
  const GdiCounts before = LiveGdiObjects();
  // Empty at minute 15; the remaining time shown 10 minutes too long, unknown in minute 1. It
  // has a plot of its own below the charge, with its own scale of minutes.
  std::vector<MinuteSample> samples(14);
  for (int i = 0; i < 14; ++i) {
    samples[i].Minute = i + 1;
    samples[i].Percent = 100 - 7 * i;
    if (i > 0) samples[i].EstimateMinutes = 15 - samples[i].Minute + 10;
  }
  for (const std::optional<int> emptyAt : {std::optional<int>(15), std::optional<int>()}) {
    auto* curve = new TRunCurveWindow(Main(), "Verlauf", samples, {}, "", emptyAt);
    ASSERT_NE(app->MakeWindow(curve), nullptr);
    platform.ProcessMessages();
    ASSERT_EQ(curve->GetMaxMinute(), 15);
    ASSERT_EQ(curve->GetMaxMinutesLeft(), 30);
    const RECT upper = curve->GetPlotArea();
    const RECT lower = curve->GetRemainingArea();
    EXPECT_GT(lower.top, upper.bottom + 10);
    EXPECT_EQ(curve->MinutesLeftToY(30), lower.top);
    EXPECT_EQ(curve->MinutesLeftToY(0), lower.bottom);
    WindowPixels pixels(curve->HWindow);
    EXPECT_EQ(pixels.At(curve->MinuteToX(2), curve->MinutesLeftToY(23)), kEstimate);
    EXPECT_TRUE(NearRow(pixels, curve->MinuteToX(12.5), curve->MinutesLeftToY(12.5), kEstimate));
    EXPECT_NE(pixels.At(curve->MinuteToX(1), curve->MinutesLeftToY(24)), kEstimate);
    // Nothing of the remaining time in the plot of the charge.
    EXPECT_EQ(pixels.FirstColumnWith(kEstimate, upper.left, upper.top, upper.right, upper.bottom),
              -1);
    // The time really left runs from the top left to the minute of empty, only where known.
    EXPECT_EQ(NearRow(pixels, curve->MinuteToX(7.5), curve->MinutesLeftToY(7.5), kLeft),
              emptyAt.has_value());
    delete curve;
  }
  EXPECT_EQ(LiveGdiObjects(), before);
}

TEST_F(HistoryViewsTest, ACurveWithoutSamplesSaysSo) {
  StartProgram();
  auto* curve = new TRunCurveWindow(Main(), "Verlauf", {});
  ASSERT_NE(app->MakeWindow(curve), nullptr);
  platform.ProcessMessages();
  RECT client;
  GetClientRect(curve->HWindow, &client);
  WindowPixels pixels(curve->HWindow);
  // No axis, and the two lines of the message in the middle.
  EXPECT_EQ(pixels.ColumnExcept(34, 0, client.bottom - 1, kWhite), "");
  EXPECT_NE(pixels.RowExcept(client.bottom / 2 - 14, 0, client.right - 1, kWhite), "");
  EXPECT_NE(pixels.RowExcept(client.bottom / 2 + 2, 0, client.right - 1, kWhite), "");
}

TEST_F(HistoryViewsTest, ADoubleClickInTheListOpensTheRunsCurveWhereThereIsAHistory) {
  {
    SampleHistory history(folder.File("zellwart.db"));
    history.Run(Discharge, kStart, {{90, 12.5}, {88, 11}});
  }
  // The first entry is older than the history; the second is the run above.
  folder.Write("dischrge.txt", "2\r\n120\r\n14.03.95\r\n2\r\n16.12.126\r\n");
  StartProgram();
  std::vector<std::string> captions;
  std::vector<size_t> sampleCounts;
  platform.SetModalHook([&](HWND dialog) {
    for (int line : {1, 0}) {
      EXPECT_TRUE(DialogDriver::DoubleClickLine(dialog, kList, line));
      platform.ProcessMessages();
    }
    for (TRunCurveWindow* curve : CurvesOf(dialog)) {
      captions.push_back(curve->Title);
      sampleCounts.push_back(curve->GetSamples().size());
    }
    DialogDriver::Click(dialog, IDCANCEL);
  });
  Command(131);
  EXPECT_EQ(captions, (std::vector<std::string>{"Verlauf vom 16.12.2026, 2 Minuten",
                                                "Verlauf vom 14.03.1995, 120 Minuten"}));
  EXPECT_EQ(sampleCounts, (std::vector<size_t>{2, 0}));
}

TEST_F(HistoryViewsTest, TheCurveBreaksWhereTheMachineSleptAndSaysWhichChargeTheRunUsed) {
  {
    SampleHistory history(folder.File("zellwart.db"));
    const std::int64_t id = history.Run(Discharge, kStart, {{90, 8}, {80, 8}, {70, 8}, {60, 8}});
    ASSERT_TRUE(history.Store.Connection().Exec("UPDATE runs SET percent_start = 95"));
    ASSERT_TRUE(history.Store.RecordSleep(id, 2, kStart + 150, kStart + 1950));
  }
  folder.Write("dischrge.txt", "1\r\n4\r\n16.12.126\r\n");
  StartProgram();
  platform.SetModalHook([&](HWND dialog) {
    EXPECT_TRUE(DialogDriver::DoubleClickLine(dialog, kList, 0));
    platform.ProcessMessages();
    const std::vector<TRunCurveWindow*> curves = CurvesOf(dialog);
    ASSERT_EQ(curves.size(), 1u);
    const TRunCurveWindow& curve = *curves[0];
    EXPECT_EQ(curve.GetRange(), "von 95 % bis 60 %");
    const WindowPixels pixels(curve.HWindow);
    // The line runs from minute 1 to 2 and from 3 to 4, never between 2 and 3.
    EXPECT_TRUE(NearRow(pixels, curve.MinuteToX(1.5), curve.PercentToY(85), kPercent));
    EXPECT_TRUE(NearRow(pixels, curve.MinuteToX(3.5), curve.PercentToY(65), kPercent));
    for (int x = curve.MinuteToX(2) + 1; x < curve.MinuteToX(3); ++x) {
      EXPECT_FALSE(NearRow(pixels, x, curve.PercentToY(75), kPercent)) << x;
    }
    EXPECT_NE(pixels.RowExcept(8, 150, 230, kWhite), "");  // the range text at the top
    DialogDriver::Click(dialog, IDCANCEL);
  });
  Command(131);
}

TEST_F(HistoryViewsTest, ARunThatRanToEmptySaysSoAboveItsCurve) {
  {
    SampleHistory history(folder.File("zellwart.db"));
    history.Run(Discharge, kStart, {{10, 8}, {2, 8}});
    ASSERT_TRUE(
        history.Store.Connection().Exec("UPDATE runs SET percent_start = 12, ran_to_empty = 1"));
  }
  folder.Write("dischrge.txt", "1\r\n2\r\n16.12.126\r\n");
  StartProgram();
  std::string range;
  platform.SetModalHook([&](HWND dialog) {
    EXPECT_TRUE(DialogDriver::DoubleClickLine(dialog, kList, 0));
    platform.ProcessMessages();
    for (TRunCurveWindow* curve : CurvesOf(dialog)) range = curve->GetRange();
    DialogDriver::Click(dialog, IDCANCEL);
  });
  Command(131);
  EXPECT_EQ(range, "von 12 % bis leer");
}

TEST_F(HistoryViewsTest, WithoutAHistoryADoubleClickOnlySelects) {
  folder.Write("dischrge.txt", "1\r\n120\r\n14.03.95\r\n");
  StartProgram();
  size_t curves = 99;
  platform.SetModalHook([&](HWND dialog) {
    EXPECT_TRUE(DialogDriver::DoubleClickLine(dialog, kList, 0));
    platform.ProcessMessages();
    curves = CurvesOf(dialog).size();
    EXPECT_EQ(DialogDriver::SelectedLines(dialog, kList), (std::vector<int>{0}));
    EXPECT_TRUE(DialogDriver::IsEnabled(dialog, 1103));
    DialogDriver::Click(dialog, IDCANCEL);
  });
  Command(131);
  EXPECT_EQ(curves, 0u);
}

TEST_F(HistoryViewsTest, TheStatisticsDialogWorksFromTheLogAlone) {
  folder.Write("dischrge.txt", "3\r\n10\r\n14.03.95\r\n11\r\n14.03.95\r\n12\r\n14.03.95\r\n");
  StartProgram();
  std::string caption;
  std::vector<std::string> texts;
  std::string hint;
  std::vector<bool> shown;
  RECT client{};
  RECT expectedClient{};
  platform.SetModalHook([&](HWND dialog) {
    hint = Main()->GetStatusBar()->SectionText();
    caption = DialogDriver::Caption(dialog);
    for (int id = 1401; id <= 1413; ++id) {
      texts.push_back(DialogDriver::Text(dialog, id));
      shown.push_back(IsWindowVisible(DialogDriver::Control(dialog, id)));
    }
    GetClientRect(dialog, &client);
    // The template's 184 dialog units down, less the five rows of 11.
    expectedClient =
        static_cast<TDialog*>(platform.Core().Find(dialog))->MapDialogRect(0, 0, 180, 129);
    DialogDriver::Click(dialog, IDOK);
  });
  Command(133);
  // The battery's five rows are left out, and the dialog is shorter by them.
  EXPECT_EQ(shown, (std::vector<bool>{true, true, true, true, true, true, true, true, false, false,
                                      false, false, false}));
  EXPECT_EQ(client.bottom, expectedClient.bottom);
  EXPECT_EQ(hint, "zeigt Kennzahlen der bisherigen Entleerungen");
  EXPECT_EQ(Main()->GetStatusBar()->SectionText(), " bereit");
  EXPECT_EQ(caption, "Statistik der Entladungen");
  EXPECT_EQ(texts, (std::vector<std::string>{"3", "11 Minuten", "11 Minuten", "1 Minute",
                                             "10,5 bis 11,5 Minuten", "10 Minuten", "12 Minuten",
                                             "–", "–", "–", "–", "–", "–"}));
}

TEST_F(HistoryViewsTest, TheChartDrawsTheWearOverAllItsSamplesOnAScaleThatShowsTheChange) {
  constexpr std::int64_t kDay = 24 * 3600;
  {
    SampleHistory history(folder.File("zellwart.db"));
    history.Wear(kStart - 10 * kDay, 45.5, 50);  // 6 December: 91 %
    history.Wear(kStart, 42.5, 50);              // 16 December: 85 %
    history.Wear(kStart + 10 * kDay, 40, 50);    // 26 December, after the last run: 80 %
  }
  folder.Write("dischrge.txt", "2\r\n100\r\n01.12.126\r\n90\r\n16.12.126\r\n");
  StartProgram();
  const GdiCounts before = LiveGdiObjects();
  Command(132);
  auto* chart = dynamic_cast<TChartWindow*>(platform.Core().Find(ChartWindowHandle));
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(LiveGdiObjects(), before);
  RECT client;
  GetClientRect(chart->HWindow, &client);
  const RECT plot = chart->GetPlotArea();
  // The legend takes a row above the plot; the wear's scale the room on its right.
  EXPECT_EQ(plot.top, 21);
  EXPECT_EQ(plot.right, client.right - 32);
  // The range reaches the newest sample.
  EXPECT_EQ(chart->GetMaxDay(), DayNumbering::DayNumber(2026, 12, 28));

  WindowPixels pixels(chart->HWindow);
  EXPECT_EQ(pixels.ColumnExcept(plot.right + 1, plot.top, plot.bottom, kWear), "");
  // From 70 % (the ten below the lowest sample) at the bottom to 100 % at the top.
  auto y = [&](double percent) {
    return static_cast<int>(plot.bottom - (percent - 70) * (plot.bottom - plot.top) / 30 + 0.5);
  };
  const int x6 = chart->DayToX(DayNumbering::DayNumber(2026, 12, 6));
  const int x16 = chart->DayToX(DayNumbering::DayNumber(2026, 12, 16));
  const int x26 = chart->DayToX(DayNumbering::DayNumber(2026, 12, 26));
  EXPECT_EQ(pixels.At(x6, y(91)), kWear);
  EXPECT_EQ(pixels.At(x16, y(85)), kWear);
  EXPECT_EQ(pixels.At(x26, y(80)), kWear);
  EXPECT_TRUE(NearRow(pixels, (x16 + x26) / 2, y(82.5), kWear));
  // Labelled at its ends.
  for (int percent : {70, 100}) {
    EXPECT_NE(
        pixels.FirstColumnWith(kWear, plot.right + 6, y(percent) - 8, client.right - 1, y(percent)),
        -1)
        << percent;
  }

  // The legend: a green box with black text on the left, a purple line with its text on the
  // right.
  EXPECT_EQ(pixels.At(plot.left + 5, 10), kPercent);
  EXPECT_NE(pixels.FirstColumnWith(kBlack, plot.left + 14, 3, plot.left + 60, 16), -1);
  const int lineStart = pixels.FirstColumnWith(kWear, plot.left + 60, 10, client.right - 1, 10);
  ASSERT_NE(lineStart, -1);
  EXPECT_EQ(pixels.RowExcept(10, lineStart, lineStart + 11, kWear), "");
}

}  // namespace

namespace {

// A capacity a run measured is a cross on the wear line, at its share of the design energy.
TEST_F(HistoryViewsTest, TheChartMarksAMeasuredCapacityOnTheWearLine) {
  {
    SampleHistory history(folder.File("zellwart.db"));
    history.Wear(kStart - 10 * 24 * 3600, 45.5, 50);  // 91 %
    const std::int64_t run = history.Run(1, kStart, {{100, 10}, {50, 10}}, 50, 0);
    const std::string sql =
        "UPDATE runs SET measured_capacity_wh = 40, energy_design_wh = 50 "
        "WHERE id = " +
        std::to_string(run);
    ASSERT_TRUE(history.Store.Connection().Exec(sql.c_str()));
  }
  folder.Write("dischrge.txt", "1\r\n2\r\n16.12.126\r\n");
  StartProgram();
  Command(132);
  auto* chart = dynamic_cast<TChartWindow*>(platform.Core().Find(ChartWindowHandle));
  ASSERT_NE(chart, nullptr);
  const RECT plot = chart->GetPlotArea();
  // From 70 % (the ten below the measured 80 %) to 100 %.
  const int y = static_cast<int>(plot.bottom - 10.0 * (plot.bottom - plot.top) / 30 + 0.5);
  const int x = chart->DayToX(DayNumbering::DayNumber(2026, 12, 16));
  WindowPixels pixels(chart->HWindow);
  for (const auto& [dx, dy] : {std::pair{-2, -2}, {2, 2}, {-2, 2}, {2, -2}, {0, 0}}) {
    EXPECT_EQ(pixels.At(x + dx, y + dy), kWear) << dx << "," << dy;
  }
}

}  // namespace

namespace {

// With two batteries the wear line is the current one's; "Alle Akkus" in the system menu shows
// each battery's as a line of its own.
TEST_F(HistoryViewsTest, TheChartShowsTheCurrentBatterysWearOrEachBatterysLine) {
  constexpr std::int64_t kDay = 24 * 3600;
  {
    SampleHistory history(folder.File("zellwart.db"));
    const BatteryDescription first{"SMP", "5B10W139", "1", "Li-ion", {}};
    const BatteryDescription second{"SMP", "5B10W139", "2", "Li-ion", {}};
    for (const auto& [at, identity, full] : {std::tuple{kStart - 14 * kDay, first, 47.5},
                                             {kStart - 10 * kDay, first, 45.5},
                                             {kStart, second, 42.5},
                                             {kStart + 10 * kDay, second, 40.0}}) {
      ASSERT_TRUE(
          history.Store.RecordWear(at, BatteryReading().Identity(identity).Full(full).Design(50)));
    }
  }
  folder.Write("dischrge.txt", "2\r\n100\r\n01.12.126\r\n90\r\n16.12.126\r\n");
  StartProgram();
  Command(132);
  auto* chart = dynamic_cast<TChartWindow*>(platform.Core().Find(ChartWindowHandle));
  ASSERT_NE(chart, nullptr);
  const RECT plot = chart->GetPlotArea();
  auto y = [&](double percent, int bottom) {
    return static_cast<int>(plot.bottom -
                            (percent - bottom) * (plot.bottom - plot.top) / (100 - bottom) + 0.5);
  };
  const int x6 = chart->DayToX(DayNumbering::DayNumber(2026, 12, 6));
  const int x16 = chart->DayToX(DayNumbering::DayNumber(2026, 12, 16));
  {
    WindowPixels pixels(chart->HWindow);
    EXPECT_EQ(pixels.At(x16, y(85, 70)), kWear);
    EXPECT_NE(pixels.At(x6, y(91, 70)), kWear);  // the battery taken out
  }
  SendMessage(chart->HWindow, WM_SYSCOMMAND, TChartWindow::SC_ALLBATTERIES, 0);
  platform.ProcessMessages();
  EXPECT_TRUE(chart->ShowsAllBatteries());
  WindowPixels pixels(chart->HWindow);
  EXPECT_EQ(pixels.At(x6, y(91, 70)), kWear);
  EXPECT_EQ(pixels.At(x16, y(85, 70)), kWear);
  // Two lines, not one from the old battery to the new.
  EXPECT_FALSE(NearRow(pixels, (x6 + x16) / 2, y(88, 70), kWear));
}

}  // namespace
