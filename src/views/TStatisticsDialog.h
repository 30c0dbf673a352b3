#pragma once

#include <memory>
#include <string>
#include <vector>

#include "history/RunStatistics.h"
#include "history/RuntimeAtLoad.h"
#include "platform/dialog/TDialog.h"

class TStatic;

// The statistics of the current mode's runs: their number, average, median, spread, shortest
// and longest, the trend over the years, and where the history knows the battery's energy, the
// minutes per Wh, the battery's wear, the runtime on a full charge, and how long a full battery
// lasts at the steady load's target and at the runs' own load (rows that are left out without a
// history). Shows the log file's state when it opens, and again after each run that ends while
// it is open.
class TStatisticsDialog : public TDialog {
 public:
  TStatisticsDialog(TWindow* parent, const char* name, const char* caption);
  ~TStatisticsDialog() override;

  void SetupWindow() override;

  // The value texts of the dialog, in its order, for the figures.
  static std::vector<std::string> FigureTexts(const RunStatistics& figures);
  // The runtime on a full charge, in the line below them.
  static std::string FullChargeText(const RunStatistics& figures);
  // The label and the two value texts of the runtimes at a load, for a target in W.
  static std::vector<std::string> RuntimeTexts(const RuntimeAtLoad& runtime, int targetW);
  // The capacity the latest run from full to empty measured, and what the battery reported
  // then with the measured share of it: "41,2 Wh", "45,6 Wh (90 %)".
  static std::vector<std::string> CapacityTexts(const RunStatistics& figures);
  // Both in one line: "gemessen 41,2 Wh · der Akku meldet 45,6 Wh (90 %)"; empty without one.
  static std::string CapacityLine(const RunStatistics& figures);
  // The mean error of the remaining time over the latest runs to empty.
  static std::string EstimateErrorText(const RunStatistics& figures);

  const ResponseTable& Responses() const override { return Table(); }
  static const ResponseTable& Table();

 protected:
  void HandleHelp(TMessage& msg);
  void WMRunsChanged(TMessage& msg);

 private:
  // Reads the log and the history and shows their figures.
  void ShowFigures();

  std::vector<std::unique_ptr<TStatic>> Values;
  std::unique_ptr<TStatic> FullChargeValue;
  std::unique_ptr<TStatic> RuntimeLabel;
  std::vector<std::unique_ptr<TStatic>> RuntimeValues;
  std::unique_ptr<TStatic> EstimateErrorValue;
  std::unique_ptr<TStatic> MeasuredValue;
  std::unique_ptr<TStatic> ReportedValue;
};
