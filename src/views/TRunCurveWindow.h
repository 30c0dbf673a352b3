#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "history/HistoryRecords.h"
#include "platform/window/TWindow.h"

// One run's discharge curve from its minute samples: the charge in percent (green, scale on the
// left) and the power drawn in watts (red, scale on the right) over the run's minutes. Drawn in
// the chart window's style; a run without samples says so. The line breaks where the machine
// slept (after the run's minute of each sleep); a range text ("von 100 % bis 8 %") stands at
// the top. Where the samples kept the remaining time that was shown, a second plot below the
// first draws it (blue) on a scale of minutes of its own, and for a run that went on until the
// battery was empty, beside it the time that was really left (grey).
class TRunCurveWindow : public TWindow {
 public:
  // emptyAt: the minute the battery was empty, for a run that ran until then.
  TRunCurveWindow(TWindow* parent, const char* caption, std::vector<MinuteSample> samples,
                  std::vector<int> sleepMinutes = {}, std::string range = "",
                  std::optional<int> emptyAt = std::nullopt);

  void GetWindowClass(WNDCLASS& wndClass) override;
  const char* GetClassName() override { return "TRunCurveWindow"; }
  void Paint(HDC dc, PAINTSTRUCT& ps) override;

  const ResponseTable& Responses() const override { return Table(); }
  static const ResponseTable& Table();

  RECT GetPlotArea() const { return {PlotLeft, PlotTop, PlotRight, PlotBottom}; }
  // The plot of the remaining time, empty where the samples kept none.
  RECT GetRemainingArea() const { return {PlotLeft, LeftTop, PlotRight, LeftBottom}; }
  int MinuteToX(double minute) const;
  int PercentToY(double percent) const;
  int PowerToY(double watts) const;
  // Remaining minutes on the scale of their own plot.
  int MinutesLeftToY(double minutes) const;
  int GetMaxMinutesLeft() const { return MaxLeft; }
  int GetMaxMinute() const { return MaxMinute; }
  int GetMaxPower() const { return MaxPower; }
  const std::vector<MinuteSample>& GetSamples() const { return Samples; }
  const std::string& GetRange() const { return Range; }

 protected:
  void WMGetMinMaxInfo(TMessage& msg);
  void WMKeyDown(TMessage& msg);

 private:
  void ComputeRange();
  bool HasRemainingTime() const;
  // The plots' places in a client area of the given size.
  void Layout(int width, int height);
  void DrawAxes(HDC dc);
  void DrawMinuteAxis(HDC dc);
  void DrawPercentAxis(HDC dc);
  // A tick of a scale on the left with its number.
  void LeftTick(HDC dc, int y, int value) const;
  void DrawPowerAxis(HDC dc);
  // The line through the samples that have the figure; a sample without it breaks the line.
  void DrawCurve(HDC dc, COLORREF colour, bool power);
  void DrawMessage(HDC dc);
  // The remaining time shown in each minute, and the time that was really left.
  void DrawRemainingTime(HDC dc);
  void DrawRemainingAxes(HDC dc);

  std::vector<MinuteSample> Samples;
  std::vector<int> SleepMinutes;
  std::string Range;
  std::optional<int> EmptyAt;
  int ClientWidth = 0;
  int ClientHeight = 0;
  int PlotLeft = 0;
  int PlotRight = 0;
  int PlotTop = 0;
  int PlotBottom = 0;
  int MaxMinute = 0;
  int MaxPower = 0;
  int LeftTop = 0;
  int LeftBottom = 0;
  int MaxLeft = 0;
};
