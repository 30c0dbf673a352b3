#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "history/BatteryDay.h"
#include "platform/window/TWindow.h"

// "Akkuverlauf": the battery's charge (green, percent on the left) and power (red, watts on the
// right) over the last 24 hours, 7 days or 30 days, from the history's readings of the whole
// day. Runs are shaded, the time on the mains is marked by a band along the bottom, and the
// line breaks where the machine slept. The span is chosen by the three labels at the top (a
// click), or by the keys 1, 2 and 3.
class TBatteryDayWindow : public TWindow {
 public:
  enum class Span : std::int8_t { Day, Week, Month };
  // A run's first and last minute (calendar minutes).
  using RunSpan = std::pair<std::int64_t, std::int64_t>;

  // readings and runs cover at least the longest span; now is the calendar minute at the
  // right edge.
  TBatteryDayWindow(TWindow* parent, std::vector<DayReading> readings, std::vector<RunSpan> runs,
                    std::int64_t now);

  void GetWindowClass(WNDCLASS& wndClass) override;
  const char* GetClassName() override { return "TBatteryDayWindow"; }
  void Paint(HDC dc, PAINTSTRUCT& ps) override;

  const ResponseTable& Responses() const override { return Table(); }
  static const ResponseTable& Table();

  void ShowSpan(Span span);
  Span GetSpan() const { return Shown; }
  static std::int64_t SpanMinutes(Span span);
  RECT GetPlotArea() const { return {PlotLeft, PlotTop, PlotRight, PlotBottom}; }
  // The label of a span at the top, for a click.
  RECT GetSpanLabel(Span span) const;
  int MinuteToX(std::int64_t minute) const;
  int PercentToY(double percent) const;
  int PowerToY(double watts) const;
  int GetMaxPower() const { return MaxPower; }

 protected:
  void WMGetMinMaxInfo(TMessage& msg);
  void WMChar(TMessage& msg);
  void WMLButtonDown(TMessage& msg);

 private:
  void Layout(int width, int height);
  void DrawSpanLabels(HDC dc);
  void DrawShades(HDC dc);
  void DrawAxes(HDC dc);
  void DrawTimeAxis(HDC dc);
  void DrawCurve(HDC dc, COLORREF colour, bool power);
  void DrawMessage(HDC dc);
  // Fills the stretch from minute from to minute to between the rows top and bottom.
  void Band(HDC dc, std::int64_t from, std::int64_t to, int top, int bottom, COLORREF colour);
  std::int64_t From() const { return Now - SpanMinutes(Shown); }

  std::vector<DayReading> Readings;
  std::vector<RunSpan> Runs;
  std::int64_t Now;
  Span Shown = Span::Day;
  int ClientWidth = 0;
  int PlotLeft = 0;
  int PlotRight = 0;
  int PlotTop = 0;
  int PlotBottom = 0;
  int MaxPower = 5;
  RECT SpanLabels[3]{};
};
