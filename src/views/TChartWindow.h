#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "history/LoggedRun.h"
#include "platform/window/TWindow.h"
#include "state/ProgramState.h"
#include "views/WearLine.h"

class BarSummary;
class HistoryStore;
class TPointArray;

// The chart of the current mode's log: one green bar per entry, standing on its day on a
// calendar axis, as high as the run was long. The window shows the log as it was when it
// opened, and as it is after each run that ends while it is open; it tells the main window when
// it opens and closes (WM_CHARTSHOWN). Where the history holds steady-load runs of the mode, the
// window's system menu can narrow the chart to them.
class TChartWindow : public TWindow {
 public:
  // The chart window belongs to the main window.
  TChartWindow(TWindow* mainWindow, const char* caption);
  ~TChartWindow() override;

  void GetWindowClass(WNDCLASS& wndClass) override;
  const char* GetClassName() override { return "TChartWindow"; }
  void SetupWindow() override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;

  const ResponseTable& Responses() const override { return Table(); }
  static const ResponseTable& Table();

  // The axis ranges from the points: two days of room on either side of the earliest and the
  // latest entry, widened to a month at the least and to the newest wear sample, minutes from 0
  // up to the longest run rounded up to a quarter of an hour.
  virtual void ComputeRange();
  int DayToX(std::int32_t day) const;
  int MinutesToY(std::int32_t minutes) const;
  // The day number of a date written as day.month.year, the year counted from 1900.
  static std::int32_t DateToDay(const char* text);

  const TPointArray& GetPoints() const { return *Points; }
  std::int32_t GetMinDay() const { return MinDay; }
  std::int32_t GetMaxDay() const { return MaxDay; }
  std::int32_t GetMaxMinutes() const { return MaxMinutes; }
  RECT GetPlotArea() const { return {PlotLeft, PlotTop, PlotRight, PlotBottom}; }
  bool ShowsSteadyLoadOnly() const { return SteadyOnly; }

  // The system menu's item that shows the steady-load runs alone, and all runs again.
  static constexpr UINT SC_STEADYONLY = 3232;
  // The item that shows the wear of every battery the history knows, each a line of its own,
  // instead of the current battery's alone (offered once there are two).
  static constexpr UINT SC_ALLBATTERIES = 3248;
  bool ShowsAllBatteries() const { return AllBatteries; }

 protected:
  void WMGetMinMaxInfo(TMessage& msg);
  void WMSysCommand(TMessage& msg);
  void WMKeyDown(TMessage& msg);
  // A run has ended: its entry and its run are read in with the rest, and the chart is drawn
  // again.
  void WMRunsChanged(TMessage& msg);

 private:
  void DrawAxes(HDC dc);
  void DrawDayAxis(HDC dc);
  void DrawMinuteAxis(HDC dc);
  void DrawBars(HDC dc);
  void DrawMessage(HDC dc);
  void DrawLoneBarDate(HDC dc);
  void DrawLegend(HDC dc);
  // Points and bars from the log as read at the start, all or the steady-load runs alone.
  void FillPoints();
  // Pairs the log's entries with the history's runs, and takes the wear from the history.
  void ReadRuns(const std::vector<LogEntryKey>& entries);
  // The wear line from the history: the current battery's, or every battery's.
  void FillWear(HistoryStore& store);

  TWindow* MainWindow;
  std::unique_ptr<TPointArray> Points;
  // The points by day, made once the log is read: what the range and the bars are drawn from.
  std::unique_ptr<BarSummary> Bars;
  // The log's entries with the history's runs, read when the window opens.
  std::vector<LoggedRun> Runs;
  bool SteadyOnly = false;
  bool SteadyItemAdded = false;
  bool AllBatteries = false;
  bool BatteriesItemAdded = false;
  // The mode whose log the chart shows.
  RunMode Mode = Countdown;
  // The battery's wear from the history; empty without one, and the chart is as it always was.
  WearLine Wear;
  double DayScale = 0;
  double MinuteScale = 0;
  std::int16_t ClientWidth = 0;
  std::int16_t ClientHeight = 0;
  std::int16_t PlotLeft = 0;
  std::int16_t PlotRight = 0;
  std::int16_t PlotTop = 0;
  std::int16_t PlotBottom = 0;
  std::int32_t MinDay = 0;
  std::int32_t MaxDay = 0;
  // 32 bits: the longest possible run, rounded up, lies above the 16-bit range.
  std::int32_t MinMinutes = 0;
  std::int32_t MaxMinutes = 0;
};
