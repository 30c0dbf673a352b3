/*
 * Fills a dialog of value texts from the current mode's logged runs and, where a history store
 * exists, from the current battery's wear and estimate error. The constructor binds a static text
 * to each control and drops the battery rows when there is no history. SetupWindow publishes the
 * handle and fills the texts, and each WM_RUNSCHANGED fills them again. The static text functions
 * only format figures, with a dash for each absent one.
 */
#include "views/TStatisticsDialog.h"

#include "history/BatteryFilter.h"

#include <optional>

#include "commands/CommandIds.h"
#include "history/CivilDays.h"
#include "history/EstimateError.h"
#include "history/HistoryStore.h"
#include "platform/dialog/TStatic.h"
#include "platform/help/HelpApi.h"
#include "platform/kernel/TimeApi.h"
#include "power/BatteryOptions.h"
#include "runs/LoggedRuns.h"
#include "state/ProgramState.h"
#include "views/GermanNumber.h"
#include "views/LogViews.h"

namespace {

// The value texts are the controls 1401 to 1413, one under the other.
constexpr int kFirstValue = 1401;
// The eleven controls from 1401 onward are filled in order from FigureTexts, while 1412 and 1413
// take the full-charge runtime and the estimate error.
constexpr int kValueCount = 11;
constexpr int kFullChargeValue = 1412;
constexpr int kEstimateErrorValue = 1413;
// The runtimes at a load: the label that names the target, and their two values.
constexpr int kRuntimeLabel = 1416;
constexpr int kFirstRuntimeValue = 1414;
// The capacity measured and what the battery reported then.
constexpr int kMeasuredValue = 1417;
constexpr int kReportedValue = 1418;
// What a figure that cannot be given shows.
constexpr const char* kNone = "–";
// The battery's rows of the template, "Laufzeit je Wh" to the runtimes at a load
// (dialog units).
constexpr int kBatteryRowsTop = 96;
constexpr int kBatteryRowsHeight = 99;

// The singular is used only when the formatted number reads exactly "1"; any other text, a decimal
// one included, takes the plural.
std::string Minutes(double value) {
  const std::string number = GermanNumber(value, 1, true);
  return number + (number == "1" ? " Minute" : " Minuten");
}

std::string Percent(const std::optional<double>& value) {
  return value ? GermanNumber(*value, 1) + " %" : kNone;
}

}  // namespace

TStatisticsDialog::TStatisticsDialog(TWindow* parent, const char* name, const char* caption)
    : TDialog(parent, name) {
  Title = caption ? caption : "";
  for (int i = 0; i < kValueCount; ++i)
    Values.push_back(std::make_unique<TStatic>(this, kFirstValue + i, 64));
  FullChargeValue = std::make_unique<TStatic>(this, kFullChargeValue, 64);
  EstimateErrorValue = std::make_unique<TStatic>(this, kEstimateErrorValue, 64);
  MeasuredValue = std::make_unique<TStatic>(this, kMeasuredValue, 64);
  ReportedValue = std::make_unique<TStatic>(this, kReportedValue, 64);
  RuntimeLabel = std::make_unique<TStatic>(this, kRuntimeLabel, 64);
  for (int i = 0; i < 2; ++i)
    RuntimeValues.push_back(std::make_unique<TStatic>(this, kFirstRuntimeValue + i, 64));
  // Without a history the battery's figures can never be known: their rows stay out.
  if (!HistoryToRead()) LeaveOutBand(kBatteryRowsTop, kBatteryRowsHeight);
}

TStatisticsDialog::~TStatisticsDialog() {
  // Cleared so that the published handle does not outlive the window it names.
  StatisticsDialogHandle = 0;
}

const ResponseTable& TStatisticsDialog::Table() {
  static const ResponseTable table(&TDialog::Table(),
                                   {OnChild(IDHELP, &TStatisticsDialog::HandleHelp),
                                    OnMessage(WM_RUNSCHANGED, &TStatisticsDialog::WMRunsChanged)});
  return table;
}

std::vector<std::string> TStatisticsDialog::FigureTexts(const RunStatistics& f) {
  // With no runs every run figure is a dash and the count reads "0". The two wear percentages come
  // from the wear samples rather than from runs, so they are still shown.
  if (f.Count == 0) {
    std::vector<std::string> texts(kValueCount, kNone);
    texts[0] = "0";
    texts[9] = Percent(f.WearNowPercent);
    texts[10] = Percent(f.WearYearAgoPercent);
    return texts;
  }
  // The order must match the controls from 1401 onward, since ShowFigures assigns the texts by
  // index: count, average, median, spread, quartile range, shortest, longest, trend, minutes per
  // Wh, then wear now and a year ago. In the quartile range the unit appears only after the upper
  // bound.
  return {
      std::to_string(f.Count),
      Minutes(f.Average),
      Minutes(f.Median),
      f.StandardDeviation ? Minutes(*f.StandardDeviation) : kNone,
      GermanNumber(f.LowerQuartile, 1, true) + " bis " + Minutes(f.UpperQuartile),
      Minutes(f.Shortest),
      Minutes(f.Longest),
      f.TrendPerYear ? GermanNumber(*f.TrendPerYear, 1) + " Minuten pro Jahr" : kNone,
      f.MinutesPerWh ? GermanNumber(*f.MinutesPerWh, 1) + " Minuten" : kNone,
      Percent(f.WearNowPercent),
      Percent(f.WearYearAgoPercent),
  };
}

std::string TStatisticsDialog::EstimateErrorText(const RunStatistics& f) {
  return f.EstimateErrorMinutes ? Minutes(*f.EstimateErrorMinutes) : kNone;
}

std::string TStatisticsDialog::FullChargeText(const RunStatistics& f) {
  return f.FullChargeMinutes ? Minutes(*f.FullChargeMinutes) : kNone;
}

std::vector<std::string> TStatisticsDialog::CapacityTexts(const RunStatistics& f) {
  // Both texts are dashes without a measured capacity. The reported text also stays a dash when
  // the battery reported nothing or zero, which keeps the share below from dividing by zero.
  if (!f.MeasuredCapacityWh) return {kNone, kNone};
  std::string reported = kNone;
  if (f.ReportedFullWh && *f.ReportedFullWh > 0) {
    // The share is rounded to whole percent: 41.2 measured of 45.6 reported is 90.35, shown as 90
    // %.
    reported = GermanNumber(*f.ReportedFullWh, 1) + " Wh (" +
               GermanNumber(*f.MeasuredCapacityWh / *f.ReportedFullWh * 100, 0) + " %)";
  }
  return {GermanNumber(*f.MeasuredCapacityWh, 1) + " Wh", reported};
}

std::string TStatisticsDialog::CapacityLine(const RunStatistics& f) {
  const std::vector<std::string> texts = CapacityTexts(f);
  if (!f.MeasuredCapacityWh) return "";
  return "gemessen " + texts[0] + " · der Akku meldet " + texts[1];
}

std::vector<std::string> TStatisticsDialog::RuntimeTexts(const RuntimeAtLoad& runtime,
                                                         int targetW) {
  return {
      "Laufzeit bei " + std::to_string(targetW) + " W:",
      runtime.AtTargetMinutes ? Minutes(*runtime.AtTargetMinutes) : kNone,
      runtime.AtOwnLoadMinutes ? Minutes(*runtime.AtOwnLoadMinutes) : kNone,
  };
}

void TStatisticsDialog::SetupWindow() {
  TDialog::SetupWindow();
  // Published while the dialog exists, so code holding StatisticsDialogHandle can reach this
  // window; the destructor clears it.
  StatisticsDialogHandle = HWindow;
  ShowFigures();
}

void TStatisticsDialog::WMRunsChanged(TMessage&) {
  ShowFigures();
}

void TStatisticsDialog::ShowFigures() {
  HistoryStore* store = HistoryToRead();
  // The current battery's runs and wear; a battery put in later starts afresh.
  const BatteryFilter battery = store ? BatteryFilter::Current(*store) : BatteryFilter{};
  const std::vector<LoggedRun> runs = RunsOfBattery(ReadLoggedRuns(CurrentMode, store), battery);
  const std::vector<WearSample> wear =
      store ? WearOfBattery(store->WearSamples(), battery) : std::vector<WearSample>{};
  const Clock::Date today = CurrentDate();
  RunStatistics figures =
      ComputeRunStatistics(runs, wear, CivilDays(today.Year, today.Month, today.Day));
  // The estimate error is set only when there is a store; otherwise it stays as
  // ComputeRunStatistics left it.
  if (store) figures.EstimateErrorMinutes = RecentEstimateError(*store, CurrentMode);
  const std::vector<std::string> texts = FigureTexts(figures);
  // Values and FigureTexts both hold kValueCount entries, so the index stays in range.
  for (size_t i = 0; i < Values.size(); ++i) Values[i]->SetText(texts[i].c_str());
  FullChargeValue->SetText(FullChargeText(figures).c_str());
  EstimateErrorValue->SetText(EstimateErrorText(figures).c_str());
  const std::vector<std::string> capacity = CapacityTexts(figures);
  MeasuredValue->SetText(capacity[0].c_str());
  ReportedValue->SetText(capacity[1].c_str());
  const std::vector<std::string> runtime =
      RuntimeTexts(ComputeRuntimeAtLoad(runs, LoadWatts), LoadWatts);
  RuntimeLabel->SetText(runtime[0].c_str());
  for (size_t i = 0; i < RuntimeValues.size(); ++i)
    RuntimeValues[i]->SetText(runtime[i + 1].c_str());
}

void TStatisticsDialog::HandleHelp(TMessage&) {
  // Opens the statistics help topic, owned by the parent's window when there is a parent and by no
  // window otherwise.
  WinHelp(Parent ? Parent->HWindow : 0, "zellwart.hlp", HELP_CONTEXT, CM_STATISTICS);
}
