#include "views/TChartWindow.h"

#include "history/BatteryFilter.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "commands/CommandIds.h"
#include "history/HistoryStore.h"
#include "log/RunLog.h"
#include "log/RunLogLoader.h"
#include "log/TPerformanceArray.h"
#include "platform/context/Api.h"
#include "platform/menu/MenuApi.h"
#include "runs/LoggedRuns.h"
#include "state/ProgramState.h"
#include "views/BarSummary.h"
#include "views/DayNumbering.h"
#include "views/LabelPlacer.h"
#include "views/LogViews.h"
#include "views/TPoint.h"
#include "views/TPointArray.h"
#include "views/ViewKeys.h"

namespace {

constexpr COLORREF kBarColour = RGB(0, 128, 0);

// Ticks and labels closer than this many pixels would merge into a grey smear.
constexpr double kMinTickGap = 3;
constexpr double kMinMinuteTickGap = 2;
// How much lower than a year at its New Year the year of a range without one is written, so
// that it does not touch the month number above it.
constexpr int kOwnYearDrop = 2;
// The fewest days the axis spans: a range of a few days would draw each bar as a wide block
// with no date under it, while any 32 days hold the first of a month and its label.
constexpr std::int32_t kShortestRange = 32;
// The row of the legend above the plot, drawn when the wear line is.
constexpr int kLegendHeight = 14;

// Label steps: months per label (12 means none), years per label, minutes per label.
constexpr int kMonthSteps[] = {1, 2, 3, 4, 6};
constexpr int kYearSteps[] = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000};
constexpr int kMinuteSteps[] = {30, 60, 120, 180, 300, 600, 1200, 1800, 3000, 6000, 12000, 30000};

// The smallest step whose labels lie at least `width` pixels apart, or 0 when none does.
template <std::size_t N>
int LabelStep(const int (&steps)[N], double pixelsPerUnit, int width) {
  for (int step : steps) {
    if (step * pixelsPerUnit >= width) return step;
  }
  return 0;
}

int FloorMod(int a, int b) {
  const int r = a % b;
  return r < 0 ? r + b : r;
}

int TextWidth(HDC dc, const char* text) {
  return LOWORD(GetTextExtent(dc, text, static_cast<int>(std::strlen(text))));
}

}  // namespace

TChartWindow::TChartWindow(TWindow* mainWindow, const char* caption)
    : TWindow(mainWindow, caption), MainWindow(mainWindow) {
  Attr.X = 50;
  Attr.Y = 50;
  Attr.W = 300;
  Attr.H = 200;
  // A top-level window of its own, owned by the main window.
  Attr.Style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
  Points = std::make_unique<TPointArray>(5, 0, 5);
}

TChartWindow::~TChartWindow() {
  // Once the main window is gone (it takes the chart with it) there is no one left to tell.
  if (MainWindow->HWindow) SendMessage(MainWindow->HWindow, WM_CHARTSHOWN, 0, 0);
  Points.reset();
  if (MainWindow->HWindow) SetFocus(MainWindow->HWindow);
  ChartWindowHandle = 0;
}

const ResponseTable& TChartWindow::Table() {
  static const ResponseTable table(&TWindow::Table(),
                                   {OnMessage(WM_GETMINMAXINFO, &TChartWindow::WMGetMinMaxInfo),
                                    OnMessage(WM_SYSCOMMAND, &TChartWindow::WMSysCommand),
                                    OnMessage(WM_KEYDOWN, &TChartWindow::WMKeyDown),
                                    OnMessage(WM_RUNSCHANGED, &TChartWindow::WMRunsChanged)});
  return table;
}

void TChartWindow::WMKeyDown(TMessage& msg) {
  HandleViewKey(HWindow, msg.WParam, CM_CHART);
}

void TChartWindow::GetWindowClass(WNDCLASS& wndClass) {
  TWindow::GetWindowClass(wndClass);
  wndClass.hIcon = LoadIcon(0, "ZCHART");
}

void TChartWindow::SetupWindow() {
  TWindow::SetupWindow();
  // During a run the file's last entry is the running run's; the chart shows stored runs only.
  Mode = CurrentMode;
  LoadRunLog(Mode);
  ReadRuns(LogEntryKeys(*RunLog));
  SendMessage(MainWindow->HWindow, WM_CHARTSHOWN, 1, 0);
  ChartWindowHandle = HWindow;
}

void TChartWindow::ReadRuns(const std::vector<LogEntryKey>& entries) {
  HistoryStore* store = HistoryToRead();
  Runs = MatchLoggedRuns(Mode, entries, store);
  FillPoints();
  const bool anySteady = std::any_of(Runs.begin(), Runs.end(), [](const LoggedRun& r) {
    return r.Run && r.Run->Load.Kind == LoadKind::Steady;
  });
  if (anySteady && !SteadyItemAdded) {
    HMENU system = GetSystemMenu(HWindow, FALSE);
    AppendMenu(system, MF_SEPARATOR, 0, nullptr);
    AppendMenu(system, MF_STRING, SC_STEADYONLY, "Nur gleichmäßige Last");
    SteadyItemAdded = true;
  }
  if (!store) return;
  if (!BatteriesItemAdded && store->Batteries().size() > 1) {
    HMENU system = GetSystemMenu(HWindow, FALSE);
    if (!SteadyItemAdded) AppendMenu(system, MF_SEPARATOR, 0, nullptr);
    AppendMenu(system, MF_STRING, SC_ALLBATTERIES, "Alle Akkus");
    BatteriesItemAdded = true;
  }
  FillWear(*store);
}

void TChartWindow::FillWear(HistoryStore& store) {
  // The current battery's wear, with the capacities its runs measured, unless all are asked.
  const BatteryFilter battery = AllBatteries ? BatteryFilter{} : BatteryFilter::Current(store);
  Wear.SetSamples(WearOfBattery(store.WearSamples(), battery));
  std::vector<HistoryRun> measured;
  for (const LoggedRun& run : RunsOfBattery(Runs, battery)) {
    if (run.Run && run.Run->MeasuredCapacityWh) measured.push_back(*run.Run);
  }
  Wear.SetMeasurements(measured);
}

void TChartWindow::WMRunsChanged(TMessage&) {
  // Read beside RunLog, which belongs to the main window.
  ReadRuns(ReadLogEntries(Mode));
  InvalidateRect(HWindow, nullptr, TRUE);
}

void TChartWindow::FillPoints() {
  Points = std::make_unique<TPointArray>(5, 0, 5);
  Points->Reserve(static_cast<int>(Runs.size()));
  for (const LoggedRun& run : Runs) {
    if (SteadyOnly && !(run.Run && run.Run->Load.Kind == LoadKind::Steady)) continue;
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d.%02d", run.Entry.Day, run.Entry.Month,
                  run.Entry.Year - 1900);
    Points->Add(new TPoint(DateToDay(text), run.Entry.Minutes));
  }
  Bars = std::make_unique<BarSummary>(*Points);
}

void TChartWindow::WMSysCommand(TMessage& msg) {
  if ((msg.WParam & 0xFFF0) == SC_STEADYONLY) {
    SteadyOnly = !SteadyOnly;
    CheckMenuItem(GetSystemMenu(HWindow, FALSE), SC_STEADYONLY,
                  MF_BYCOMMAND | (SteadyOnly ? MF_CHECKED : MF_UNCHECKED));
    FillPoints();
    InvalidateRect(HWindow, nullptr, TRUE);
    return;
  }
  if ((msg.WParam & 0xFFF0) == SC_ALLBATTERIES) {
    AllBatteries = !AllBatteries;
    CheckMenuItem(GetSystemMenu(HWindow, FALSE), SC_ALLBATTERIES,
                  MF_BYCOMMAND | (AllBatteries ? MF_CHECKED : MF_UNCHECKED));
    if (HistoryStore* store = HistoryToRead()) FillWear(*store);
    InvalidateRect(HWindow, nullptr, TRUE);
    return;
  }
  DefWndProc(msg);
}

void TChartWindow::WMGetMinMaxInfo(TMessage& msg) {
  auto* info = reinterpret_cast<MINMAXINFO*>(msg.LParam);
  info->ptMinTrackSize = {220, 150};
}

std::int32_t TChartWindow::DateToDay(const char* text) {
  // Dots separate the parts; several in a row count as one.
  long parts[3] = {0, 0, 0};
  const char* p = text;
  for (long& part : parts) {
    while (*p == '.') ++p;
    if (!*p) break;
    part = std::atol(p);
    while (*p && *p != '.') ++p;
  }
  const auto [day, month, year] = parts;
  return DayNumbering::DayNumber(static_cast<int>(year + 1900), static_cast<int>(month),
                                 static_cast<int>(day));
}

void TChartWindow::ComputeRange() {
  MinMinutes = 0;
  MaxMinutes = 0;
  if (!Bars || Bars->Days().empty()) return;
  // The log need not be in date order: the range spans its earliest and latest entries.
  MinDay = Bars->Days().front().day - 2;
  MaxDay = Bars->Days().back().day + 2;
  if (MaxDay - MinDay < kShortestRange) {
    const std::int32_t room = kShortestRange - (MaxDay - MinDay);
    MinDay -= room / 2;
    MaxDay += room - room / 2;
  }
  if (const auto newest = Wear.NewestDay()) MaxDay = std::max(MaxDay, *newest + 2);
  const std::int32_t top = std::max<std::int32_t>(Bars->Longest(), 0);
  MaxMinutes = (top + 14) / 15 * 15;
}

int TChartWindow::DayToX(std::int32_t day) const {
  return static_cast<int>((static_cast<double>(day) - MinDay) * DayScale + PlotLeft + 0.5);
}

int TChartWindow::MinutesToY(std::int32_t minutes) const {
  return static_cast<int>(PlotBottom - (static_cast<double>(minutes) - MinMinutes) * MinuteScale +
                          0.5);
}

void TChartWindow::Paint(HDC dc, PAINTSTRUCT&) {
  SetCursor(LoadCursor(0, IDC_WAIT));
  SetBkMode(dc, TRANSPARENT);
  RECT client;
  GetClientRect(HWindow, &client);
  ClientWidth = static_cast<std::int16_t>(client.right);
  ClientHeight = static_cast<std::int16_t>(client.bottom);
  PlotLeft = 30;
  PlotRight = static_cast<std::int16_t>(ClientWidth - (Wear.IsEmpty() ? 5 : WearLine::kScaleWidth));
  PlotTop = static_cast<std::int16_t>(Wear.IsEmpty() ? 7 : 7 + kLegendHeight);
  PlotBottom = static_cast<std::int16_t>(ClientHeight - 25);
  ComputeRange();

  if (MaxDay > MinDay && MaxMinutes > MinMinutes) {
    DayScale = static_cast<double>(PlotRight - PlotLeft) / (MaxDay - MinDay);
    MinuteScale = static_cast<double>(PlotBottom - PlotTop) / (MaxMinutes - MinMinutes);
    LOGFONT description{};
    description.lfHeight = MulDiv(10, GetDeviceCaps(dc, LOGPIXELSY), 72);
    std::strcpy(description.lfFaceName, "Arial");
    HFONT font = CreateFontIndirect(&description);
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    HGDIOBJ oldFont = SelectObject(dc, font);
    DrawAxes(dc);
    DrawDayAxis(dc);
    DrawMinuteAxis(dc);

    HPEN barPen = CreatePen(PS_SOLID, 1, kBarColour);
    HBRUSH barBrush = CreateSolidBrush(kBarColour);
    SelectObject(dc, barPen);
    HGDIOBJ oldBrush = SelectObject(dc, barBrush);
    DrawBars(dc);
    DrawLoneBarDate(dc);
    if (!Wear.IsEmpty()) {
      Wear.Draw(dc, GetPlotArea(), MinDay, MaxDay,
                [this](std::int32_t day) { return DayToX(day); });
      DrawLegend(dc);
    }

    SelectObject(dc, oldPen);
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBrush);
    DeleteObject(font);
    DeleteObject(barPen);
    DeleteObject(barBrush);
  } else {
    DrawMessage(dc);
  }
  SetCursor(LoadCursor(0, IDC_ARROW));
}

void TChartWindow::DrawAxes(HDC dc) {
  MoveTo(dc, PlotLeft, PlotTop);
  LineTo(dc, PlotLeft, PlotBottom);
  LineTo(dc, PlotRight + 1, PlotBottom);
}

void TChartWindow::DrawDayAxis(HDC dc) {
  SetTextAlign(dc, TA_CENTER | TA_TOP);
  // Labels are thinned out to every n-th month or year where they would overlap, and ticks
  // left out where they would run together; a short range keeps every month.
  const double monthPixels = 28 * DayScale;
  const double yearPixels = 365 * DayScale;
  const int monthStep = LabelStep(kMonthSteps, monthPixels, TextWidth(dc, "00") + 2);
  const int yearStep = LabelStep(kYearSteps, yearPixels, TextWidth(dc, "0000") + 6);
  const bool everyMonthTick = monthPixels >= kMinTickGap;
  const bool everyYearTick = yearPixels >= kMinTickGap;

  struct Label {
    int x;
    int year;
    int month;
  };
  std::vector<Label> yearLabels;
  std::vector<Label> monthLabels;
  int firstYear;
  int lastYear;
  int month;
  DayNumbering::YearAndMonth(MinDay, firstYear, month);
  DayNumbering::YearAndMonth(MaxDay, lastYear, month);
  for (int year = firstYear; year <= lastYear; ++year) {
    const std::int32_t start = DayNumbering::DayNumber(year, 1, 1);
    const bool yearLabel = yearStep != 0 && FloorMod(year, yearStep) == 0;
    if (start >= MinDay && start <= MaxDay && (yearLabel || everyYearTick)) {
      const int x = DayToX(start);
      MoveTo(dc, x, PlotBottom + 11);
      LineTo(dc, x, PlotBottom);
      if (yearLabel) yearLabels.push_back({x, year, 1});
    }
    if (!everyMonthTick && monthStep == 0) continue;
    // January carries the year; the months get their number.
    for (int m = 2; m <= 12; ++m) {
      const std::int32_t day = DayNumbering::DayNumber(year, m, 1);
      if (day < MinDay) continue;
      if (day > MaxDay) break;
      const bool monthLabel = monthStep != 0 && (m - 1) % monthStep == 0;
      if (!monthLabel && !everyMonthTick) continue;
      const int x = DayToX(day);
      MoveTo(dc, x, PlotBottom + 3);
      LineTo(dc, x, PlotBottom);
      if (monthLabel) monthLabels.push_back({x, year, m});
    }
  }

  // Years before months: a month number that would touch a year gives way to it.
  LabelPlacer placer(ClientWidth);
  for (const Label& label : yearLabels) {
    const std::string text = std::to_string(label.year);
    if (auto x = placer.Place(label.x, TextWidth(dc, text.c_str()))) {
      TextOut(dc, *x, PlotBottom + 11, text.c_str(), static_cast<int>(text.size()));
    }
  }
  const Label* firstMonth = nullptr;
  for (const Label& label : monthLabels) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", label.month);
    if (auto x = placer.Place(label.x, TextWidth(dc, text))) {
      TextOut(dc, *x, PlotBottom + 3, text, 2);
      if (!firstMonth) firstMonth = &label;
    }
  }
  // A range without a New Year still says which year its months belong to: under its first
  // month number, low enough not to touch it.
  if (yearLabels.empty() && firstMonth) {
    const std::string text = std::to_string(firstMonth->year);
    const int x = placer.Inside(firstMonth->x, TextWidth(dc, text.c_str()));
    TextOut(dc, x, PlotBottom + 11 + kOwnYearDrop, text.c_str(), static_cast<int>(text.size()));
  }
}

void TChartWindow::DrawMinuteAxis(HDC dc) {
  SetTextAlign(dc, TA_RIGHT | TA_BASELINE);
  const int labelStep = LabelStep(kMinuteSteps, MinuteScale, HIWORD(GetTextExtent(dc, "0", 1)));
  // Hour ticks where they stand apart, else only at the labels.
  const int hourStep = 60 * MinuteScale >= kMinMinuteTickGap ? 60 : labelStep;
  for (std::int32_t v = MinMinutes; hourStep != 0 && v <= MaxMinutes; v += hourStep) {
    const int y = MinutesToY(v);
    MoveTo(dc, PlotLeft - 6, y);
    LineTo(dc, PlotLeft, y);
  }
  for (std::int32_t v = MinMinutes; labelStep != 0 && v <= MaxMinutes; v += labelStep) {
    // A value too wide for the room left of the axis starts at the window's edge, whole.
    char text[16];
    const int length = std::snprintf(text, sizeof text, "%d", v);
    const int x = std::max(PlotLeft - 8, TextWidth(dc, text));
    TextOut(dc, x, MinutesToY(v) + 4, text, length);
  }
  for (std::int32_t v = MinMinutes; 15 * MinuteScale >= kMinMinuteTickGap && v <= MaxMinutes;
       v += 15) {
    const int y = MinutesToY(v);
    MoveTo(dc, PlotLeft - 3, y);
    LineTo(dc, PlotLeft, y);
  }
}

void TChartWindow::DrawBars(HDC dc) {
  // Every bar has the one colour and stands on the axis (a bar of negative minutes hangs from
  // it), so a pixel column shows the union of the bars over it: one run of rows that touches
  // the axis. Each column's run is found first; neighbouring columns with the same run are
  // then drawn as one rectangle. The picture is that of drawing every bar in turn.
  struct Run {
    int top = std::numeric_limits<int>::max();
    int bottom = std::numeric_limits<int>::min();
  };
  std::vector<Run> columns(static_cast<size_t>(std::max<int>(ClientWidth, 0)));
  const int width = static_cast<int>(columns.size());
  for (const BarSummary::Day& day : Bars->Days()) {
    // The fewest minutes reach lowest, the most highest; rectangles take their rows in order.
    const int top = std::min<int>(MinutesToY(day.most), PlotBottom);
    const int bottom = std::max<int>(MinutesToY(day.fewest), PlotBottom);
    if (top == bottom) continue;
    const int left = std::max(DayToX(day.day - 1), 0);
    const int right = std::min(DayToX(day.day + 1) + 1, width);
    for (int x = left; x < right; ++x) {
      Run& run = columns[static_cast<size_t>(x)];
      run.top = std::min(run.top, top);
      run.bottom = std::max(run.bottom, bottom);
    }
  }
  for (int x = 0; x < width;) {
    const Run run = columns[static_cast<size_t>(x)];
    int end = x + 1;
    while (end < width && columns[static_cast<size_t>(end)].top == run.top &&
           columns[static_cast<size_t>(end)].bottom == run.bottom) {
      ++end;
    }
    if (run.top < run.bottom) Rectangle(dc, x, run.top, end, run.bottom);
    x = end;
  }
}

void TChartWindow::DrawMessage(HDC dc) {
  SetTextAlign(dc, TA_CENTER | TA_TOP);
  const int x = ClientWidth / 2;
  const int middle = ClientHeight / 2;
  const struct {
    int dy;
    const char* text;
  } lines[] = {{-40, "Ihre Daten"},
               {-24, "sind alle Null!"},
               {8, "Sie können daher nicht"},
               {24, "dargestellt werden."}};
  for (const auto& line : lines) {
    TextOut(dc, x, middle + line.dy, line.text, static_cast<int>(std::strlen(line.text)));
  }
}

void TChartWindow::DrawLoneBarDate(HDC dc) {
  // A single day of runs (the first run, say) is named by its date beside the bar's top.
  if (Bars->Days().size() != 1) return;
  const BarSummary::Day& day = Bars->Days().front();
  if (day.most <= 0) return;
  int year, month;
  DayNumbering::YearAndMonth(day.day, year, month);
  const int dayOfMonth = day.day - DayNumbering::DayNumber(year, month, 1) + 1;
  char text[16];
  const int length = std::snprintf(text, sizeof text, "%02d.%02d.%04d", dayOfMonth, month, year);
  SetTextAlign(dc, TA_LEFT | TA_TOP);
  TextOut(dc, DayToX(day.day + 1) + 4, MinutesToY(day.most), text, length);
}

void TChartWindow::DrawLegend(HDC dc) {
  // What the bars and the line stand for, each above its own scale.
  const int top = 3;
  SetTextAlign(dc, TA_LEFT | TA_TOP);
  Rectangle(dc, PlotLeft, top + 3, PlotLeft + 10, top + 11);
  static constexpr char kBars[] = "Laufzeit (Minuten)";
  TextOut(dc, PlotLeft + 14, top, kBars, static_cast<int>(std::strlen(kBars)));
  const int barsEnd = PlotLeft + 14 + TextWidth(dc, kBars);

  static constexpr char kLine[] = "Kapazität (%)";
  const int lineTextWidth = TextWidth(dc, kLine);
  const int textLeft = ClientWidth - 3 - lineTextWidth;
  if (textLeft - 16 < barsEnd + 8) return;  // too narrow for both: the bars keep theirs
  HPEN pen = CreatePen(PS_SOLID, 1, WearLine::kColour);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  MoveTo(dc, textLeft - 15, top + 7);
  LineTo(dc, textLeft - 3, top + 7);
  const COLORREF oldColour = SetTextColor(dc, WearLine::kColour);
  TextOut(dc, textLeft, top, kLine, static_cast<int>(std::strlen(kLine)));
  SetTextColor(dc, oldColour);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
}
