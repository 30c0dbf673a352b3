/*
 * Shows the stored runs of the current mode's log as a bar chart in a top-level window owned by
 * the main window. SetupWindow reloads RunLog without the running entry, turns each entry into a
 * day number and its minutes in Points, takes wear samples when a history store exists, and
 * disables command 132 in the main window's menu and toolbar until the destructor enables it
 * again. Paint recomputes the plot area, the day and minute range and both scales on every call,
 * and DayToX, MinutesToY and every Draw method read those fields, so they are valid only inside
 * Paint.
 */
#include "log/TChartWindow.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/ProgramState.h"
#include "app/RunLogLoader.h"
#include "app/TMainWindow.h"
#include "history/HistoryStore.h"
#include "log/DayNumbering.h"
#include "log/LoggedRuns.h"
#include "log/RunLog.h"
#include "log/TPerformanceArray.h"
#include "log/TPoint.h"
#include "log/TPointArray.h"
#include "platform/Api.h"
#include "platform/MenuApi.h"
#include "ui/TToolBar.h"

namespace {

// The bars use it for both the pen and the brush, so a bar has no outline of another colour.
constexpr COLORREF kBarColour = RGB(0, 128, 0);

// Ticks and labels closer than this many pixels would merge into a grey smear.
constexpr double kMinTickGap = 3;
// Used by DrawMinuteAxis for the hour and quarter-hour ticks.
constexpr double kMinMinuteTickGap = 2;

// Label steps: months per label (12 means none), years per label, minutes per label.
constexpr int kMonthSteps[] = {1, 2, 3, 4, 6};
// Each list is ascending, so LabelStep's first match is also the smallest, e.g. yearPixels 20 and
// width 30: 1·20 < 30, 2·20 = 40 ≥ 30, so every 2nd year is labelled.
constexpr int kYearSteps[] = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000};
// In minutes; the width compared against them is the font height, since the labels stack
// vertically (MinuteScale 0.5 and height 16: 30·0.5 = 15 falls short, 60·0.5 = 30 passes, so one
// label an hour).
constexpr int kMinuteSteps[] = {30, 60, 120, 180, 300, 600, 1200, 1800, 3000, 6000, 12000, 30000};

// The smallest step whose labels lie at least `width` pixels apart, or 0 when none does.
template <std::size_t N>
int LabelStep(const int (&steps)[N], double pixelsPerUnit, int width) {
  for (int step : steps) {
    if (step * pixelsPerUnit >= width) return step;
  }
  // Callers read 0 as "no labels", and every loop over a step checks for it.
  return 0;
}

// C++ % truncates toward zero, so -3 % 5 is -3; this returns 2, which keeps label years aligned
// below zero too.
int FloorMod(int a, int b) {
  const int r = a % b;
  return r < 0 ? r + b : r;
}

// The length from snprintf goes straight to TextOut; any int fits in the 16 bytes.
void Text(HDC dc, int x, int y, const char* format, int value) {
  char text[16];
  const int length = std::snprintf(text, sizeof text, format, value);
  TextOut(dc, x, y, text, length);
}

// GetTextExtent packs width and height; the low word is the width and the high word, read in
// DrawMinuteAxis, the height.
int TextWidth(HDC dc, const char* text) {
  return LOWORD(GetTextExtent(dc, text, static_cast<int>(std::strlen(text))));
}

}  // namespace

TChartWindow::TChartWindow(TMainWindow* mainWindow, const char* caption)
    : TWindow(mainWindow, caption), MainWindow(mainWindow) {
  Attr.X = 50;
  Attr.Y = 50;
  Attr.W = 300;
  Attr.H = 200;
  // A top-level window of its own, owned by the main window.
  Attr.Style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
  // Made here so SetupWindow and Paint can rely on it; the destructor releases it.
  Points = std::make_unique<TPointArray>(5, 0, 5);
}

// Undoes what SetupWindow did to command 132.
TChartWindow::~TChartWindow() {
  // Once the main window is gone (it takes the chart with it) its menu and toolbar are too.
  if (MainWindow->HWindow) {
    HMENU menu = GetMenu(MainWindow->HWindow);
    EnableMenuItem(menu, 132, MF_BYCOMMAND | MF_ENABLED);
    CheckMenuItem(menu, 132, MF_BYCOMMAND | MF_UNCHECKED);
    MainWindow->GetToolBar()->EnableItem(132, 1);
  }
  Points.reset();
  if (MainWindow->HWindow) SetFocus(MainWindow->HWindow);
  // Clears the handle SetupWindow published, so it no longer names this window.
  ChartWindowHandle = 0;
}

const ResponseTable& TChartWindow::Table() {
  // Built once and chained to TWindow's table; only WM_GETMINMAXINFO is handled here.
  static const ResponseTable table(&TWindow::Table(),
                                   {OnMessage(WM_GETMINMAXINFO, &TChartWindow::WMGetMinMaxInfo)});
  return table;
}

void TChartWindow::GetWindowClass(WNDCLASS& wndClass) {
  TWindow::GetWindowClass(wndClass);
  wndClass.hIcon = LoadIcon(0, "ZCHART");
}

void TChartWindow::SetupWindow() {
  TWindow::SetupWindow();
  // During a run the file's last entry is the running run's; the chart shows stored runs only.
  LoadRunLog(CurrentMode);
  // Read after LoadRunLog has dropped the running entry. When neither file opens, RunLog keeps the
  // entries it already had, and those are charted.
  const int count = RunLog->GetItemsInContainer();
  Points->Reserve(count);
  for (int i = 0; i < count; ++i) {
    std::int16_t minutes;
    LogDate date;
    RunLog->GetRecord(i, minutes, date);
    char text[32];
    // Year counts from 1900, so 2005 is stored as 105 and printed "105"; DateToDay adds 1900 back.
    std::snprintf(text, sizeof text, "%02d.%02d.%02d", date.Day, date.Month, date.Year);
    Points->Add(new TPoint(DateToDay(text), minutes));
  }
  // Without a store no samples are set. Paint then keeps only a 5-pixel right margin.
  if (HistoryStore* store = HistoryToRead()) Wear.SetSamples(store->WearSamples());
  HMENU menu = GetMenu(MainWindow->HWindow);
  EnableMenuItem(menu, 132, MF_BYCOMMAND | MF_GRAYED);
  CheckMenuItem(menu, 132, MF_BYCOMMAND | MF_CHECKED);
  MainWindow->GetToolBar()->EnableItem(132, 0);
  // Published only once the window is fully set up.
  ChartWindowHandle = HWindow;
}

void TChartWindow::WMGetMinMaxInfo(TMessage& msg) {
  auto* info = reinterpret_cast<MINMAXINFO*>(msg.LParam);
  // Stops the window from shrinking below this size, so the fixed margins in Paint still leave
  // room to plot.
  info->ptMinTrackSize = {220, 150};
}

// Parts not found stay 0, and atol stops at the next dot: "07.03.105" gives day 7, month 3, year
// 105, so DayNumber(2005, 3, 7).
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
  // MinMinutes is always 0. With an empty log MaxMinutes stays 0, and Paint shows the message
  // whatever MinDay and MaxDay hold.
  MinMinutes = 0;
  MaxMinutes = 0;
  const int count = Points->GetItemsInContainer();
  if (count == 0) return;
  // The log need not be in date order: the range spans its earliest and latest entries.
  std::int32_t first;
  std::int32_t last;
  std::int16_t longest;
  Points->GetPoint(0, first, longest);
  last = first;
  for (int i = 1; i < count; ++i) {
    std::int32_t x;
    std::int16_t y;
    Points->GetPoint(i, x, y);
    first = std::min(first, x);
    last = std::max(last, x);
    longest = std::max(longest, y);
  }
  // Two days of padding each side hold the edge bars, which span day-1 to day+1, and give a
  // one-entry log a range of 4 days.
  MinDay = first - 2;
  MaxDay = last + 2;
  const std::int32_t top = std::max<std::int32_t>(longest, 0);
  // Rounds up to a whole quarter hour: longest 47 gives (47+14)/15·15 = 60. When every entry is 0
  // or less this is 0, and Paint shows the message.
  MaxMinutes = (top + 14) / 15 * 15;
}

int TChartWindow::DayToX(std::int32_t day) const {
  // Adding 0.5 before the truncating cast rounds non-negative results: MinDay 100, DayScale 2.5,
  // PlotLeft 30, day 104 → 40.5 → 40.
  return static_cast<int>((static_cast<double>(day) - MinDay) * DayScale + PlotLeft + 0.5);
}

int TChartWindow::MinutesToY(std::int32_t minutes) const {
  // Screen y grows downward, so minutes are subtracted from PlotBottom: PlotBottom 175,
  // MinuteScale 2, 30 minutes → 115.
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
  // A wear line needs room for its own scale on the right.
  PlotRight = static_cast<std::int16_t>(ClientWidth - (Wear.IsEmpty() ? 5 : WearLine::kScaleWidth));
  PlotTop = 7;
  PlotBottom = static_cast<std::int16_t>(ClientHeight - 25);
  ComputeRange();

  // Both spans must be positive before they are used as divisors for the scales.
  if (MaxDay > MinDay && MaxMinutes > MinMinutes) {
    DayScale = static_cast<double>(PlotRight - PlotLeft) / (MaxDay - MinDay);
    MinuteScale = static_cast<double>(PlotBottom - PlotTop) / (MaxMinutes - MinMinutes);
    LOGFONT description{};
    // A 10-point font for the device's vertical resolution: at 96 dpi, MulDiv(10, 96, 72) = 13
    // pixels.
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
    // The return value is not kept, because oldPen already holds the pen that was selected before
    // Paint began.
    SelectObject(dc, barPen);
    HGDIOBJ oldBrush = SelectObject(dc, barBrush);
    DrawBars(dc);
    if (!Wear.IsEmpty()) {
      Wear.Draw(dc, GetPlotArea(), MinDay, MaxDay,
                [this](std::int32_t day) { return DayToX(day); });
    }

    // Selections are restored before the DeleteObject calls, since a font, pen or brush should not
    // be deleted while the DC still has it selected.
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
  // LineTo leaves out its end point, so the +1 makes the axis reach PlotRight.
  LineTo(dc, PlotRight + 1, PlotBottom);
}

void TChartWindow::DrawDayAxis(HDC dc) {
  SetTextAlign(dc, TA_CENTER | TA_TOP);
  // Labels are thinned out to every n-th month or year where they would overlap, and ticks
  // left out where they would run together; a short range keeps every month.
  const double monthPixels = 28 * DayScale;
  const double yearPixels = 365 * DayScale;
  // A month is labelled when (m-1) % monthStep is 0: step 3 labels 04, 07 and 10.
  const int monthStep = LabelStep(kMonthSteps, monthPixels, TextWidth(dc, "00") + 2);
  const int yearStep = LabelStep(kYearSteps, yearPixels, TextWidth(dc, "0000") + 6);
  const bool everyMonthTick = monthPixels >= kMinTickGap;
  const bool everyYearTick = yearPixels >= kMinTickGap;

  int firstYear;
  int lastYear;
  int month;
  // Only the years are used; the month output is overwritten and ignored.
  DayNumbering::YearAndMonth(MinDay, firstYear, month);
  DayNumbering::YearAndMonth(MaxDay, lastYear, month);
  bool yearWritten = false;
  int firstMonthX = 0;
  int firstMonthYear = 0;
  bool monthWritten = false;
  for (int year = firstYear; year <= lastYear; ++year) {
    const std::int32_t start = DayNumbering::DayNumber(year, 1, 1);
    const bool yearLabel = yearStep != 0 && FloorMod(year, yearStep) == 0;
    // A New Year outside the range gets no tick. Year ticks are 11 pixels long with the label
    // below them, and month ticks are 3 pixels long.
    if (start >= MinDay && start <= MaxDay && (yearLabel || everyYearTick)) {
      const int x = DayToX(start);
      MoveTo(dc, x, PlotBottom + 11);
      LineTo(dc, x, PlotBottom);
      if (yearLabel) {
        Text(dc, x, PlotBottom + 11, "%d", year);
        yearWritten = true;
      }
    }
    // Skips the months when none would get a tick or a label.
    if (!everyMonthTick && monthStep == 0) continue;
    // January carries the year; the months get their number.
    for (int m = 2; m <= 12; ++m) {
      const std::int32_t day = DayNumbering::DayNumber(year, m, 1);
      if (day < MinDay) continue;
      // The first days of the months only grow with m, so once one passes MaxDay the rest of the
      // year does too.
      if (day > MaxDay) break;
      const bool monthLabel = monthStep != 0 && (m - 1) % monthStep == 0;
      if (!monthLabel && !everyMonthTick) continue;
      const int x = DayToX(day);
      MoveTo(dc, x, PlotBottom + 3);
      LineTo(dc, x, PlotBottom);
      if (monthLabel) {
        Text(dc, x, PlotBottom + 3, "%02d", m);
        // Keeps the first labelled month for the year fallback after the loop.
        if (!monthWritten) {
          firstMonthX = x;
          firstMonthYear = year;
          monthWritten = true;
        }
      }
    }
  }
  // A range without a New Year still says which year its months belong to.
  if (!yearWritten && monthWritten) Text(dc, firstMonthX, PlotBottom + 11, "%d", firstMonthYear);
}

void TChartWindow::DrawMinuteAxis(HDC dc) {
  SetTextAlign(dc, TA_RIGHT | TA_BASELINE);
  // The step is judged by the text height, so labels do not overlap vertically.
  const int labelStep = LabelStep(kMinuteSteps, MinuteScale, HIWORD(GetTextExtent(dc, "0", 1)));
  // Hour ticks where they stand apart, else only at the labels.
  const int hourStep = 60 * MinuteScale >= kMinMinuteTickGap ? 60 : labelStep;
  // The hourStep != 0 test ends the loop at once when there is no step, which would otherwise
  // never advance v.
  for (std::int32_t v = MinMinutes; hourStep != 0 && v <= MaxMinutes; v += hourStep) {
    const int y = MinutesToY(v);
    MoveTo(dc, PlotLeft - 6, y);
    LineTo(dc, PlotLeft, y);
  }
  for (std::int32_t v = MinMinutes; labelStep != 0 && v <= MaxMinutes; v += labelStep) {
    Text(dc, PlotLeft - 8, MinutesToY(v) + 4, "%d", v);
  }
  // Quarter-hour ticks are half the length of hour ticks. MaxMinutes is a multiple of 15, so the
  // last tick falls exactly on PlotTop.
  for (std::int32_t v = MinMinutes; 15 * MinuteScale >= kMinMinuteTickGap && v <= MaxMinutes;
       v += 15) {
    const int y = MinutesToY(v);
    MoveTo(dc, PlotLeft - 3, y);
    LineTo(dc, PlotLeft, y);
  }
}

void TChartWindow::DrawBars(HDC dc) {
  // In log order: a later bar covers an earlier one on the same or the next day.
  const int count = Points->GetItemsInContainer();
  for (int i = 0; i < count; ++i) {
    std::int32_t x;
    std::int16_t y;
    Points->GetPoint(i, x, y);
    // Two days wide, centred on the entry's day. Rectangle leaves out the right edge, hence the
    // +1: MinDay 100, DayScale 2.5, day 104 → 37 to 43.
    Rectangle(dc, DayToX(x - 1), MinutesToY(y), DayToX(x + 1) + 1, PlotBottom);
  }
}

void TChartWindow::DrawMessage(HDC dc) {
  SetTextAlign(dc, TA_CENTER | TA_TOP);
  // The lines are centred horizontally, with offsets measured from the middle of the client area.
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
