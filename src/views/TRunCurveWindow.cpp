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

constexpr COLORREF kPercentColour = RGB(0, 128, 0);
constexpr COLORREF kPowerColour = RGB(192, 0, 0);
constexpr COLORREF kEstimateColour = RGB(0, 0, 192);
constexpr COLORREF kLeftColour = RGB(128, 128, 128);

// Minute and watt steps between labels, the smallest whose labels stand apart.
constexpr int kMinuteSteps[] = {5, 10, 15, 30, 60, 120, 180, 300, 600, 1200, 3000, 6000};
constexpr int kPowerSteps[] = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000};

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
}

int TRunCurveWindow::MinuteToX(double minute) const {
  return static_cast<int>(PlotLeft + minute * (PlotRight - PlotLeft) / MaxMinute + 0.5);
}

int TRunCurveWindow::PercentToY(double percent) const {
  return static_cast<int>(PlotBottom - percent * (PlotBottom - PlotTop) / 100 + 0.5);
}

int TRunCurveWindow::MinutesLeftToY(double minutes) const {
  return static_cast<int>(PlotBottom - minutes * (PlotBottom - PlotTop) / MaxMinute + 0.5);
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
  PlotLeft = 34;
  PlotRight = ClientWidth - 34;
  PlotTop = 22;
  PlotBottom = ClientHeight - 34;

  LOGFONT description{};
  description.lfHeight = MulDiv(10, GetDeviceCaps(dc, LOGPIXELSY), 72);
  std::strcpy(description.lfFaceName, "Arial");
  HFONT font = CreateFontIndirect(&description);
  HGDIOBJ oldFont = SelectObject(dc, font);
  if (Samples.empty()) {
    DrawMessage(dc);
  } else {
    ComputeRange();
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
  SelectObject(dc, oldFont);
  DeleteObject(font);
}

void TRunCurveWindow::DrawAxes(HDC dc) {
  MoveTo(dc, PlotLeft, PlotTop);
  LineTo(dc, PlotLeft, PlotBottom);
  LineTo(dc, PlotRight, PlotBottom);
  LineTo(dc, PlotRight, PlotTop - 1);
}

void TRunCurveWindow::DrawMinuteAxis(HDC dc) {
  SetTextAlign(dc, TA_CENTER | TA_TOP);
  const double scale = static_cast<double>(PlotRight - PlotLeft) / MaxMinute;
  const int step = LabelStep(kMinuteSteps, scale, TextWidth(dc, "0000") + 4);
  for (int m = 0; m <= MaxMinute; m += step) {
    const int x = MinuteToX(m);
    MoveTo(dc, x, PlotBottom + 4);
    LineTo(dc, x, PlotBottom);
    Number(dc, x, PlotBottom + 4, m);
  }
  Text(dc, (PlotLeft + PlotRight) / 2, PlotBottom + 18, "Minuten");
}

void TRunCurveWindow::DrawPercentAxis(HDC dc) {
  SetTextAlign(dc, TA_RIGHT | TA_BASELINE);
  const bool everyTen = (PlotBottom - PlotTop) / 10 >= 14;
  for (int p = 0; p <= 100; p += everyTen ? 10 : 25) {
    const int y = PercentToY(p);
    MoveTo(dc, PlotLeft - 4, y);
    LineTo(dc, PlotLeft, y);
    Number(dc, PlotLeft - 6, y + 4, p);
  }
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

void TRunCurveWindow::DrawRemainingTime(HDC dc) {
  const bool shown = std::any_of(Samples.begin(), Samples.end(),
                                 [](const MinuteSample& s) { return s.EstimateMinutes; });
  if (!shown) return;
  if (EmptyAt) {
    HPEN pen = CreatePen(PS_SOLID, 1, kLeftColour);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    const double from = std::min(*EmptyAt, MaxMinute);
    MoveTo(dc, MinuteToX(*EmptyAt - from), MinutesLeftToY(from));
    LineTo(dc, MinuteToX(*EmptyAt), MinutesLeftToY(0));
    SelectObject(dc, oldPen);
    DeleteObject(pen);
  }
  HPEN pen = CreatePen(PS_SOLID, 1, kEstimateColour);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  GappedLine line(dc, kEstimateColour);
  for (const MinuteSample& sample : Samples) {
    if (!sample.EstimateMinutes) {
      line.Break();
      continue;
    }
    line.Add(MinuteToX(sample.Minute),
             MinutesLeftToY(std::min(*sample.EstimateMinutes, MaxMinute)));
  }
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  SetTextAlign(dc, TA_CENTER | TA_TOP);
  const COLORREF old = SetTextColor(dc, kEstimateColour);
  Text(dc, ClientWidth / 2, 3, "Restzeit (min)");
  SetTextColor(dc, old);
}
