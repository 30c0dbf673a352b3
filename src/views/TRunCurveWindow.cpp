/*
 * Draws one run's minute samples in a window of its own. Each Paint measures the client area and
 * lays out the plots. When any sample kept a remaining time, an upper plot for charge and power
 * sits above a lower plot for that time. Paint then fits the scales to the samples and draws axes,
 * curves and titles. Layout and ComputeRange must both run before any coordinate conversion, which
 * reads the plot edges and divides by the scale maxima they set.
 */
#include "views/TRunCurveWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

#include "commands/CommandIds.h"
#include "platform/context/Api.h"
#include "views/GappedLine.h"
#include "views/ViewKeys.h"

namespace {

// Each title takes its curve's colour, so a scale can be matched to its line.
constexpr COLORREF kPercentColour = RGB(0, 128, 0);
constexpr COLORREF kPowerColour = RGB(192, 0, 0);
constexpr COLORREF kEstimateColour = RGB(0, 0, 192);
constexpr COLORREF kLeftColour = RGB(128, 128, 128);

// Minute and watt steps between labels, the smallest whose labels stand apart.
constexpr int kMinuteSteps[] = {5, 10, 15, 30, 60, 120, 180, 300, 600, 1200, 3000, 6000};
constexpr int kPowerSteps[] = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000};
constexpr int kLeftSteps[] = {5, 10, 15, 30, 60, 120, 180, 300, 600};

// Margins of the plots: the axes' labels on the left, right and bottom, the titles above.
constexpr int kSideMargin = 34;
constexpr int kTopMargin = 22;
constexpr int kBottomMargin = 34;
// Between the two plots: room for the lower one's title.
constexpr int kPlotGap = 20;
// The charge and power take this share of the height when the remaining time is drawn too.
constexpr double kUpperShare = 0.55;

// Walks the steps in ascending order and returns the first whose on-screen distance reaches width;
// if none does, the largest, and its labels may then touch. Example: at 2 pixels per minute and
// width 40, the steps 5, 10 and 15 give 10, 20 and 30 pixels, so 30 is returned (60 pixels).
template <std::size_t N>
int LabelStep(const int (&steps)[N], double pixelsPerUnit, int width) {
  for (int step : steps) {
    if (step * pixelsPerUnit >= width) return step;
  }
  return steps[N - 1];
}

void Text(HDC dc, int x, int y, const char* text) {
  TextOut(dc, x, y, text, static_cast<int>(std::strlen(text)));
}

void Number(HDC dc, int x, int y, int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  Text(dc, x, y, text);
}

int TextWidth(HDC dc, const char* text) {
  return LOWORD(GetTextExtent(dc, text, static_cast<int>(std::strlen(text))));
}

}  // namespace

TRunCurveWindow::TRunCurveWindow(TWindow* parent, const char* caption,
                                 std::vector<MinuteSample> samples, std::vector<int> sleepMinutes,
                                 std::string range, std::optional<int> emptyAt)
    : TWindow(parent, caption),
      Samples(std::move(samples)),
      SleepMinutes(std::move(sleepMinutes)),
      Range(std::move(range)),
      EmptyAt(emptyAt) {
  Attr.X = 80;
  Attr.Y = 80;
  Attr.W = 380;
  Attr.H = 250;
  Attr.Style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
}

const ResponseTable& TRunCurveWindow::Table() {
  static const ResponseTable table(&TWindow::Table(),
                                   {OnMessage(WM_GETMINMAXINFO, &TRunCurveWindow::WMGetMinMaxInfo),
                                    OnMessage(WM_KEYDOWN, &TRunCurveWindow::WMKeyDown)});
  return table;
}

void TRunCurveWindow::WMKeyDown(TMessage& msg) {
  HandleViewKey(HWindow, msg.WParam, CM_CHART);
}

void TRunCurveWindow::GetWindowClass(WNDCLASS& wndClass) {
  TWindow::GetWindowClass(wndClass);
  wndClass.hIcon = LoadIcon(0, "ZCHART");
}

void TRunCurveWindow::WMGetMinMaxInfo(TMessage& msg) {
  auto* info = reinterpret_cast<MINMAXINFO*>(msg.LParam);
  info->ptMinTrackSize = {260, 180};
}

void TRunCurveWindow::ComputeRange() {
  int lastMinute = 0;
  double strongest = 0;
  for (const MinuteSample& sample : Samples) {
    lastMinute = std::max(lastMinute, sample.Minute);
    if (sample.PowerW) strongest = std::max(strongest, *sample.PowerW);
  }
  // Whole quarter hours of minutes, and watts up to the next multiple of five.
  MaxMinute = std::max(15, (lastMinute + 14) / 15 * 15);
  MaxPower = std::max(5, static_cast<int>(std::ceil(strongest / 5)) * 5);
  // The really remaining time at minute 0 is EmptyAt, but the grey line is never drawn higher than
  // MaxMinute, so the scale need not reach beyond it.
  int longest = EmptyAt ? std::min(*EmptyAt, MaxMinute) : 0;
  for (const MinuteSample& sample : Samples) {
    if (sample.EstimateMinutes) longest = std::max(longest, *sample.EstimateMinutes);
  }
  MaxLeft = std::max(15, (longest + 14) / 15 * 15);
}

bool TRunCurveWindow::HasRemainingTime() const {
  return std::any_of(Samples.begin(), Samples.end(),
                     [](const MinuteSample& s) { return s.EstimateMinutes.has_value(); });
}

void TRunCurveWindow::Layout(int width, int height) {
  PlotLeft = kSideMargin;
  PlotRight = width - kSideMargin;
  PlotTop = kTopMargin;
  PlotBottom = height - kBottomMargin;
  // Without remaining time the lower plot has zero height at the bottom edge, so the larger of the
  // two bottoms is simply PlotBottom.
  LeftTop = LeftBottom = PlotBottom;
  if (!HasRemainingTime()) return;
  // Example: a client height of 250 gives LeftBottom 216; (216 - 22 - 20) * 0.55 = 95.7, cut to
  // 95. The upper plot then spans 22 to 117 and the lower one 137 to 216.
  PlotBottom = PlotTop + static_cast<int>((LeftBottom - PlotTop - kPlotGap) * kUpperShare);
  LeftTop = PlotBottom + kPlotGap;
}

int TRunCurveWindow::MinuteToX(double minute) const {
  // Adding 0.5 before the cast rounds non-negative results to the nearest pixel, as the other
  // conversions do. MaxMinute lands on PlotRight.
  return static_cast<int>(PlotLeft + minute * (PlotRight - PlotLeft) / MaxMinute + 0.5);
}

int TRunCurveWindow::PercentToY(double percent) const {
  return static_cast<int>(PlotBottom - percent * (PlotBottom - PlotTop) / 100 + 0.5);
}

int TRunCurveWindow::MinutesLeftToY(double minutes) const {
  return static_cast<int>(LeftBottom - minutes * (LeftBottom - LeftTop) / MaxLeft + 0.5);
}

int TRunCurveWindow::PowerToY(double watts) const {
  return static_cast<int>(PlotBottom - watts * (PlotBottom - PlotTop) / MaxPower + 0.5);
}

void TRunCurveWindow::Paint(HDC dc, PAINTSTRUCT&) {
  SetBkMode(dc, TRANSPARENT);
  RECT client;
  GetClientRect(HWindow, &client);
  ClientWidth = client.right;
  ClientHeight = client.bottom;
  Layout(ClientWidth, ClientHeight);

  LOGFONT description{};
  // A 10-point height in pixels at the device's vertical resolution: at 96 pixels per inch,
  // MulDiv(10, 96, 72) gives 13.
  description.lfHeight = MulDiv(10, GetDeviceCaps(dc, LOGPIXELSY), 72);
  std::strcpy(description.lfFaceName, "Arial");
  HFONT font = CreateFontIndirect(&description);
  HGDIOBJ oldFont = SelectObject(dc, font);
  if (Samples.empty()) {
    DrawMessage(dc);
  } else {
    ComputeRange();
    // The stock black pen serves the axes and ticks and is restored but never deleted. The curve
    // functions create and delete pens of their own.
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    DrawAxes(dc);
    DrawMinuteAxis(dc);
    DrawPercentAxis(dc);
    DrawPowerAxis(dc);
    DrawCurve(dc, kPercentColour, false);
    DrawCurve(dc, kPowerColour, true);
    DrawRemainingTime(dc);
    SelectObject(dc, oldPen);
    if (!Range.empty()) {
      SetTextAlign(dc, TA_CENTER | TA_TOP);
      Text(dc, ClientWidth / 2, 3, Range.c_str());
    }
  }
  // The old font goes back into the context before the created one is deleted, so no deleted font
  // stays selected.
  SelectObject(dc, oldFont);
  DeleteObject(font);
}

void TRunCurveWindow::DrawAxes(HDC dc) {
  MoveTo(dc, PlotLeft, PlotTop);
  LineTo(dc, PlotLeft, PlotBottom);
  LineTo(dc, PlotRight, PlotBottom);
  // LineTo leaves out its end point, so ending at PlotTop - 1 makes the right edge reach PlotTop
  // like the left one.
  LineTo(dc, PlotRight, PlotTop - 1);
}

void TRunCurveWindow::DrawMinuteAxis(HDC dc) {
  // Below the lowest plot; with two plots, the upper one's ticks stand without labels.
  SetTextAlign(dc, TA_CENTER | TA_TOP);
  const double scale = static_cast<double>(PlotRight - PlotLeft) / MaxMinute;
  const int step = LabelStep(kMinuteSteps, scale, TextWidth(dc, "0000") + 4);
  const int bottom = std::max(PlotBottom, LeftBottom);
  // m advances in whole steps from 0, so the last tick falls short of MaxMinute when the step does
  // not divide it: MaxMinute 45 with step 30 ticks only 0 and 30.
  for (int m = 0; m <= MaxMinute; m += step) {
    const int x = MinuteToX(m);
    if (bottom != PlotBottom) {
      MoveTo(dc, x, PlotBottom + 4);
      LineTo(dc, x, PlotBottom);
    }
    MoveTo(dc, x, bottom + 4);
    LineTo(dc, x, bottom);
    Number(dc, x, bottom + 4, m);
  }
  Text(dc, (PlotLeft + PlotRight) / 2, bottom + 18, "Minuten");
}

void TRunCurveWindow::LeftTick(HDC dc, int y, int value) const {
  MoveTo(dc, PlotLeft - 4, y);
  LineTo(dc, PlotLeft, y);
  Number(dc, PlotLeft - 6, y + 4, value);
}

void TRunCurveWindow::DrawPercentAxis(HDC dc) {
  SetTextAlign(dc, TA_RIGHT | TA_BASELINE);
  // Labels go every 10 % when each tenth of the plot is at least 14 pixels high, otherwise every
  // 25 %. An upper plot 95 pixels high gets 9 pixels per tenth and labels 0, 25, 50, 75 and 100.
  const bool everyTen = (PlotBottom - PlotTop) / 10 >= 14;
  for (int p = 0; p <= 100; p += everyTen ? 10 : 25) LeftTick(dc, PercentToY(p), p);
  SetTextAlign(dc, TA_LEFT | TA_TOP);
  const COLORREF old = SetTextColor(dc, kPercentColour);
  Text(dc, 4, 3, "Ladung (%)");
  SetTextColor(dc, old);
}

void TRunCurveWindow::DrawPowerAxis(HDC dc) {
  SetTextAlign(dc, TA_LEFT | TA_BASELINE);
  const double scale = static_cast<double>(PlotBottom - PlotTop) / MaxPower;
  const int step = LabelStep(kPowerSteps, scale, 14);
  for (int w = 0; w <= MaxPower; w += step) {
    const int y = PowerToY(w);
    MoveTo(dc, PlotRight, y);
    LineTo(dc, PlotRight + 4, y);
    Number(dc, PlotRight + 6, y + 4, w);
  }
  SetTextAlign(dc, TA_RIGHT | TA_TOP);
  const COLORREF old = SetTextColor(dc, kPowerColour);
  Text(dc, ClientWidth - 4, 3, "Leistung (W)");
  SetTextColor(dc, old);
}

void TRunCurveWindow::DrawCurve(HDC dc, COLORREF colour, bool power) {
  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  GappedLine line(dc, colour);
  std::optional<int> previous;
  for (const MinuteSample& sample : Samples) {
    // A sleep between the last sample and this one: the machine was not running meanwhile.
    if (previous && std::any_of(SleepMinutes.begin(), SleepMinutes.end(),
                                [&](int m) { return m >= *previous && m < sample.Minute; })) {
      line.Break();
    }
    previous = sample.Minute;
    const std::optional<double>& figure = power ? sample.PowerW : sample.Percent;
    if (!figure) {
      line.Break();
      continue;
    }
    line.Add(MinuteToX(sample.Minute),
             power ? PowerToY(*figure) : PercentToY(std::clamp(*figure, 0.0, 100.0)));
  }
  SelectObject(dc, oldPen);
  DeleteObject(pen);
}

void TRunCurveWindow::DrawMessage(HDC dc) {
  SetTextAlign(dc, TA_CENTER | TA_TOP);
  Text(dc, ClientWidth / 2, ClientHeight / 2 - 20, "Zu diesem Lauf gibt es");
  Text(dc, ClientWidth / 2, ClientHeight / 2 - 4, "keine Minutenwerte.");
}

void TRunCurveWindow::DrawRemainingAxes(HDC dc) {
  MoveTo(dc, PlotLeft, LeftTop);
  LineTo(dc, PlotLeft, LeftBottom);
  LineTo(dc, PlotRight, LeftBottom);
  LineTo(dc, PlotRight, LeftTop - 1);
  SetTextAlign(dc, TA_RIGHT | TA_BASELINE);
  const double scale = static_cast<double>(LeftBottom - LeftTop) / MaxLeft;
  const int step = LabelStep(kLeftSteps, scale, 14);
  for (int m = 0; m <= MaxLeft; m += step) LeftTick(dc, MinutesLeftToY(m), m);
  SetTextAlign(dc, TA_LEFT | TA_BOTTOM);
  const COLORREF old = SetTextColor(dc, kEstimateColour);
  Text(dc, 4, LeftTop - 2, "Restzeit (min)");
  SetTextColor(dc, old);
}

void TRunCurveWindow::DrawRemainingTime(HDC dc) {
  if (!HasRemainingTime()) return;
  DrawRemainingAxes(dc);
  if (EmptyAt) {
    HPEN pen = CreatePen(PS_SOLID, 1, kLeftColour);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    // The grey line falls with slope minus one, because the time really left at each minute is
    // EmptyAt minus that minute. from caps its height to fit both scales: EmptyAt 200, MaxMinute
    // 210 and MaxLeft 180 draw it from minute 20 at 180 down to minute 200 at 0.
    const double from = std::min({*EmptyAt, MaxMinute, MaxLeft});
    MoveTo(dc, MinuteToX(*EmptyAt - from), MinutesLeftToY(from));
    LineTo(dc, MinuteToX(*EmptyAt), MinutesLeftToY(0));
    SelectObject(dc, oldPen);
    DeleteObject(pen);
  }
  HPEN pen = CreatePen(PS_SOLID, 1, kEstimateColour);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  GappedLine line(dc, kEstimateColour);
  for (const MinuteSample& sample : Samples) {
    // A sample without an estimate breaks the blue line, so minutes with no shown remaining time
    // are not bridged.
    if (!sample.EstimateMinutes) {
      line.Break();
      continue;
    }
    line.Add(MinuteToX(sample.Minute), MinutesLeftToY(*sample.EstimateMinutes));
  }
  SelectObject(dc, oldPen);
  DeleteObject(pen);
}
