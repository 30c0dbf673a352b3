/*
 * Charts battery charge and power over the last day, week or month up to the minute Now. Each
 * paint lays out the plot area and power scale for the current size, then draws the span choices,
 * shaded bands for runs, sleep and mains, both axes with their labels, and the two curves. The
 * keys 1 to 3 or a click on a span label pick the span. The label rectangles are recorded during
 * painting and used by the click handler. Minutes count from the epoch and are shown in local
 * time.
 */
#include "views/TBatteryDayWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <utility>

#include "platform/context/Api.h"
#include "views/GappedLine.h"

namespace {

constexpr COLORREF kPercentColour = RGB(0, 128, 0);
constexpr COLORREF kPowerColour = RGB(192, 0, 0);
constexpr COLORREF kRunShade = RGB(208, 224, 255);
constexpr COLORREF kSleepShade = RGB(224, 224, 224);
constexpr COLORREF kMainsColour = RGB(224, 176, 0);
constexpr COLORREF kChosenColour = RGB(0, 0, 0);
constexpr COLORREF kOtherColour = RGB(128, 128, 128);

// The margins leave room for tick labels on both sides, for the span labels and captions above,
// and for the time labels below.
constexpr int kSideMargin = 34;
constexpr int kTopMargin = 40;
constexpr int kBottomMargin = 34;
constexpr int kMainsBand = 4;
constexpr int kLabelGap = 12;
constexpr std::int64_t kMinutesPerHour = 60;
constexpr std::int64_t kMinutesPerDay = 24 * kMinutesPerHour;

// Entry i belongs to the Span with value i, as the casts in WMChar and WMLButtonDown take it.
const char* const kSpanTexts[] = {"24 Stunden", "7 Tage", "30 Tage"};

void Text(HDC dc, int x, int y, const char* text) {
  TextOut(dc, x, y, text, static_cast<int>(std::strlen(text)));
}

int TextWidth(HDC dc, const char* text) {
  // The low word of GetTextExtent's result is the text's width.
  return LOWORD(GetTextExtent(dc, text, static_cast<int>(std::strlen(text))));
}

std::tm LocalOf(std::int64_t minute) {
  const std::time_t seconds = static_cast<std::time_t>(minute * 60);
  std::tm local{};
  localtime_r(&seconds, &local);
  return local;
}

// The minute of the local midnight that begins the day of the given minute.
std::int64_t MidnightOf(std::int64_t minute) {
  std::tm local = LocalOf(minute);
  local.tm_hour = local.tm_min = local.tm_sec = 0;
  // With tm_isdst at -1, mktime decides for itself whether that midnight falls in summer time.
  local.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&local)) / 60;
}

}  // namespace

// Readings and runs are moved in; Now is fixed here, so the chart shows the moment the window was
// opened.
TBatteryDayWindow::TBatteryDayWindow(TWindow* parent, std::vector<DayReading> readings,
                                     std::vector<RunSpan> runs, std::int64_t now)
    : TWindow(parent, "Akkuverlauf"),
      Readings(std::move(readings)),
      Runs(std::move(runs)),
      Now(now) {
  Attr.X = 60;
  Attr.Y = 60;
  Attr.W = 480;
  Attr.H = 300;
  Attr.Style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
}

const ResponseTable& TBatteryDayWindow::Table() {
  static const ResponseTable table(
      &TWindow::Table(), {OnMessage(WM_GETMINMAXINFO, &TBatteryDayWindow::WMGetMinMaxInfo),
                          OnMessage(WM_CHAR, &TBatteryDayWindow::WMChar),
                          OnMessage(WM_LBUTTONDOWN, &TBatteryDayWindow::WMLButtonDown)});
  return table;
}

void TBatteryDayWindow::GetWindowClass(WNDCLASS& wndClass) {
  TWindow::GetWindowClass(wndClass);
  wndClass.hIcon = LoadIcon(0, "ZCHART");
}

// Keeps the window at least 320 by 200 pixels.
void TBatteryDayWindow::WMGetMinMaxInfo(TMessage& msg) {
  auto* info = reinterpret_cast<MINMAXINFO*>(msg.LParam);
  info->ptMinTrackSize = {320, 200};
}

std::int64_t TBatteryDayWindow::SpanMinutes(Span span) {
  switch (span) {
    case Span::Week:
      return 7 * kMinutesPerDay;
    case Span::Month:
      return 30 * kMinutesPerDay;
    case Span::Day:
      break;
  }
  return kMinutesPerDay;
}

void TBatteryDayWindow::ShowSpan(Span span) {
  if (span == Shown) return;
  Shown = span;
  InvalidateRect(HWindow, nullptr, TRUE);
}

// '1' to '3' choose spans 0 to 2; other characters are ignored.
void TBatteryDayWindow::WMChar(TMessage& msg) {
  if (msg.WParam >= '1' && msg.WParam <= '3') ShowSpan(static_cast<Span>(msg.WParam - '1'));
}

// Hit-tests the label rectangles recorded by the last paint, with right and bottom excluded.
void TBatteryDayWindow::WMLButtonDown(TMessage& msg) {
  const POINT at{static_cast<int>(static_cast<std::int16_t>(LOWORD(msg.LParam))),
                 static_cast<int>(static_cast<std::int16_t>(HIWORD(msg.LParam)))};
  for (int i = 0; i < 3; ++i) {
    const RECT& r = SpanLabels[i];
    if (at.x >= r.left && at.x < r.right && at.y >= r.top && at.y < r.bottom) {
      ShowSpan(static_cast<Span>(i));
    }
  }
}

RECT TBatteryDayWindow::GetSpanLabel(Span span) const {
  return SpanLabels[static_cast<int>(span)];
}

// A linear map of the span onto the plot. For a day span and a 480-pixel-wide window (plot from 34
// to 446), From() + 720 gives share 0.5 and x 240.
int TBatteryDayWindow::MinuteToX(std::int64_t minute) const {
  const double share = static_cast<double>(minute - From()) / SpanMinutes(Shown);
  return static_cast<int>(PlotLeft + share * (PlotRight - PlotLeft) + 0.5);
}

// 0 % maps to PlotBottom and 100 % to PlotTop. With a plot from 40 to 266, 50 % gives 266 − 113 =
// 153.
int TBatteryDayWindow::PercentToY(double percent) const {
  return static_cast<int>(PlotBottom - percent * (PlotBottom - PlotTop) / 100 + 0.5);
}

int TBatteryDayWindow::PowerToY(double watts) const {
  return static_cast<int>(PlotBottom - watts * (PlotBottom - PlotTop) / MaxPower + 0.5);
}

// MaxPower is the strongest power shown, rounded up to a multiple of 5 and at least 5: 12.3 W
// gives 15, and no power at all gives 5.
void TBatteryDayWindow::Layout(int width, int height) {
  ClientWidth = width;
  PlotLeft = kSideMargin;
  PlotRight = width - kSideMargin;
  PlotTop = kTopMargin;
  PlotBottom = height - kBottomMargin;
  double strongest = 0;
  for (const DayReading& r : Readings) {
    if (r.Minute >= From() && r.PowerW) strongest = std::max(strongest, *r.PowerW);
  }
  MaxPower = std::max(5, static_cast<int>(std::ceil(strongest / 5)) * 5);
}

// The span labels are always drawn; when no reading lies at or after From(), a message takes the
// chart's place. The shades come first, so the axes and curves lie on top of them.
void TBatteryDayWindow::Paint(HDC dc, PAINTSTRUCT&) {
  SetBkMode(dc, TRANSPARENT);
  RECT client;
  GetClientRect(HWindow, &client);
  Layout(client.right, client.bottom);

  LOGFONT description{};
  // A 10-point font at the device's vertical resolution: 13 pixels at 96 dpi.
  description.lfHeight = MulDiv(10, GetDeviceCaps(dc, LOGPIXELSY), 72);
  std::strcpy(description.lfFaceName, "Arial");
  HFONT font = CreateFontIndirect(&description);
  HGDIOBJ oldFont = SelectObject(dc, font);
  DrawSpanLabels(dc);
  const bool any = std::any_of(Readings.begin(), Readings.end(),
                               [&](const DayReading& r) { return r.Minute >= From(); });
  if (!any) {
    DrawMessage(dc);
  } else {
    DrawShades(dc);
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    DrawAxes(dc);
    DrawTimeAxis(dc);
    DrawCurve(dc, kPercentColour, false);
    DrawCurve(dc, kPowerColour, true);
    SelectObject(dc, oldPen);
  }
  SelectObject(dc, oldFont);
  DeleteObject(font);
}

// The labels run left from the margin, 12 pixels apart. Each rectangle is kept for clicks, and the
// chosen label is black and underlined at y 17. The charge caption sits at the left edge and the
// power caption is right-aligned at the right edge.
void TBatteryDayWindow::DrawSpanLabels(HDC dc) {
  SetTextAlign(dc, TA_LEFT | TA_TOP);
  int x = kSideMargin;
  for (int i = 0; i < 3; ++i) {
    const COLORREF old =
        SetTextColor(dc, i == static_cast<int>(Shown) ? kChosenColour : kOtherColour);
    Text(dc, x, 3, kSpanTexts[i]);
    SetTextColor(dc, old);
    const int width = TextWidth(dc, kSpanTexts[i]);
    SpanLabels[i] = {x, 3, x + width, 17};
    if (i == static_cast<int>(Shown)) {
      MoveTo(dc, x, 17);
      LineTo(dc, x + width, 17);
    }
    x += width + kLabelGap;
  }
  SetTextAlign(dc, TA_LEFT | TA_TOP);
  COLORREF old = SetTextColor(dc, kPercentColour);
  Text(dc, 4, 22, "Ladung (%)");
  SetTextColor(dc, kPowerColour);
  SetTextAlign(dc, TA_RIGHT | TA_TOP);
  Text(dc, ClientWidth - 4, 22, "Leistung (W)");
  SetTextColor(dc, old);
}

// Clips the band to the shown span and to Now, within the plot's inner left edge and PlotRight.
// The + 1 makes a band cover the column of its last minute, since FillRect leaves out its right
// edge. An empty band draws nothing.
void TBatteryDayWindow::Band(HDC dc, std::int64_t from, std::int64_t to, int top, int bottom,
                             COLORREF colour) {
  const int left = std::max(PlotLeft + 1, MinuteToX(std::max(from, From())));
  const int right = std::min(PlotRight, MinuteToX(std::min(to, Now)) + 1);
  if (right <= left) return;
  HBRUSH brush = CreateSolidBrush(colour);
  RECT r{left, top, right, bottom};
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

// Runs are shaded first. A reading's state then holds until the next reading's minute, or until
// Now for the last one: sleep shades the full height, and mains shows a strip kMainsBand pixels
// tall at the bottom only while awake.
void TBatteryDayWindow::DrawShades(HDC dc) {
  for (const RunSpan& run : Runs) Band(dc, run.first, run.second, PlotTop, PlotBottom, kRunShade);
  for (std::size_t i = 0; i < Readings.size(); ++i) {
    const DayReading& r = Readings[i];
    const std::int64_t next = i + 1 < Readings.size() ? Readings[i + 1].Minute : Now;
    if (r.Event == DayEvent::Sleep) Band(dc, r.Minute, next, PlotTop, PlotBottom, kSleepShade);
    if (r.OnMains && r.Event != DayEvent::Sleep)
      Band(dc, r.Minute, next, PlotBottom - kMainsBand, PlotBottom, kMainsColour);
  }
}

void TBatteryDayWindow::DrawAxes(HDC dc) {
  MoveTo(dc, PlotLeft, PlotTop);
  LineTo(dc, PlotLeft, PlotBottom);
  LineTo(dc, PlotRight, PlotBottom);
  // Ends at PlotTop − 1 because LineTo leaves out its end point, so the right axis reaches
  // PlotTop.
  LineTo(dc, PlotRight, PlotTop - 1);
  char text[16];
  SetTextAlign(dc, TA_RIGHT | TA_BASELINE);
  for (int p = 0; p <= 100; p += 25) {
    const int y = PercentToY(p);
    MoveTo(dc, PlotLeft - 4, y);
    LineTo(dc, PlotLeft, y);
    std::snprintf(text, sizeof text, "%d", p);
    Text(dc, PlotLeft - 6, y + 4, text);
  }
  SetTextAlign(dc, TA_LEFT | TA_BASELINE);
  // Power ticks go in steps of 1 W up to 10 W, 5 up to 25 and 10 above. Labels go on every step,
  // or on every second when there are more than five steps: MaxPower 10 labels 0, 2, … 10; 15
  // labels 0, 5, 10, 15; 60 labels 0, 20, 40, 60.
  const int step = MaxPower <= 10 ? 1 : MaxPower <= 25 ? 5 : 10;
  for (int w = 0; w <= MaxPower; w += step) {
    const int y = PowerToY(w);
    MoveTo(dc, PlotRight, y);
    LineTo(dc, PlotRight + 4, y);
    if (w % (step * (MaxPower / step > 5 ? 2 : 1)) == 0) {
      std::snprintf(text, sizeof text, "%d", w);
      Text(dc, PlotRight + 6, y + 4, text);
    }
  }
}

void TBatteryDayWindow::DrawTimeAxis(HDC dc) {
  // Hours over a day, days over a week or a month, each label at its local hour or midnight.
  SetTextAlign(dc, TA_CENTER | TA_TOP);
  char text[16];
  if (Shown == Span::Day) {
    // The first multiple of 60 minutes after From(): From() = 1000 gives 1020. Only hours that are
    // multiples of 3 in local time are marked.
    const std::int64_t firstHour = (From() / kMinutesPerHour + 1) * kMinutesPerHour;
    for (std::int64_t m = firstHour; m <= Now; m += kMinutesPerHour) {
      const std::tm local = LocalOf(m);
      if (local.tm_hour % 3 != 0) continue;
      const int x = MinuteToX(m);
      MoveTo(dc, x, PlotBottom);
      LineTo(dc, x, PlotBottom + 4);
      std::snprintf(text, sizeof text, "%02d:00", local.tm_hour);
      Text(dc, x, PlotBottom + 5, text);
    }
    return;
  }
  // Every midnight gets a tick. The week span labels every day; the month span labels days 1, 6,
  // 11 … 31 of each month.
  const int every = Shown == Span::Week ? 1 : 5;
  for (std::int64_t m = MidnightOf(From()) + kMinutesPerDay; m <= Now;
       m = MidnightOf(m + kMinutesPerDay + kMinutesPerHour)) {
    const std::tm local = LocalOf(m);
    const int x = MinuteToX(m);
    MoveTo(dc, x, PlotBottom);
    LineTo(dc, x, PlotBottom + 4);
    if ((local.tm_mday - 1) % every != 0) continue;
    std::snprintf(text, sizeof text, "%02d.%02d.", local.tm_mday, local.tm_mon + 1);
    Text(dc, x, PlotBottom + 5, text);
  }
}

// Readings outside From() to Now are skipped without a break. A sleep reading or one without the
// figure breaks the line, so no segment bridges it. Charge is clamped to 0 to 100; power is not,
// and Layout sizes MaxPower for it.
void TBatteryDayWindow::DrawCurve(HDC dc, COLORREF colour, bool power) {
  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  GappedLine line(dc, colour);
  for (const DayReading& r : Readings) {
    if (r.Minute < From() || r.Minute > Now) continue;
    const std::optional<double>& figure = power ? r.PowerW : r.Percent;
    if (r.Event == DayEvent::Sleep || !figure) {
      line.Break();
      continue;
    }
    line.Add(MinuteToX(r.Minute),
             power ? PowerToY(*figure) : PercentToY(std::clamp(*figure, 0.0, 100.0)));
  }
  SelectObject(dc, oldPen);
  DeleteObject(pen);
}

// Centres the message in the client area.
void TBatteryDayWindow::DrawMessage(HDC dc) {
  RECT client;
  GetClientRect(HWindow, &client);
  SetTextAlign(dc, TA_CENTER | TA_TOP);
  Text(dc, client.right / 2, client.bottom / 2 - 8, "Aus dieser Zeit gibt es keine Werte.");
}
