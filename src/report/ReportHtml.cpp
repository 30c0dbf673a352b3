/*
 * Builds the battery report as one HTML string from ReportFacts. ReportHtml writes a fixed head
 * with the inline style sheet and a content security policy, then appends six sections in a fixed
 * order. Each section comes from its own helper, which returns an empty string when the facts give
 * it nothing, so that section drops out. The helpers share Row, FactRow, ChartFigure and Section
 * for markup and escape texts through EscapeHtml, while charts arrive as finished SVG strings.
 * Times become day.month.year form, and a figure that cannot be given shows kNone.
 */
#include "report/ReportHtml.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <tuple>

#include "history/CivilDays.h"
#include "history/LocalIsoTime.h"
#include "report/DailyMinutesChart.h"
#include "report/EmptyRunChart.h"
#include "report/HtmlText.h"
#include "report/ReportStyle.h"
#include "report/SteadyLoadChart.h"
#include "report/WearChart.h"
#include "views/GermanNumber.h"
#include "views/TStatisticsDialog.h"

#ifndef ZELLWART_VERSION
// Used only in the footer, when the build defines no version.
#define ZELLWART_VERSION "unbekannt"
#endif

namespace {

// What a figure that cannot be given shows, as in the statistics.
constexpr std::string_view kNone = "–";

// Mode 0 is named Countdown; every other value gets Entladung.
const char* ModeName(int mode) {
  return mode == 0 ? "Countdown" : "Entladung";
}

// A local ISO 8601 time ("2026-12-16T12:05:00") as "16.12.2026 12:05".
std::string GermanTime(const std::string& iso) {
  // Hour and minute start at 0, so a date without a time, such as "2026-12-16", still gives
  // "16.12.2026 00:00". With fewer than three fields read, the text comes back unchanged.
  int year, month, day, hour = 0, minute = 0;
  if (std::sscanf(iso.c_str(), "%d-%d-%dT%d:%d", &year, &month, &day, &hour, &minute) < 3)
    return iso;
  char text[32];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d %02d:%02d", day, month, year, hour, minute);
  return text;
}

// Used for a logged run without a history record, where only the log entry's day is known.
std::string GermanDate(const LogEntryKey& entry) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d", entry.Day, entry.Month, entry.Year);
  return text;
}

// An empty value gives kNone without a unit. A present one gives GermanNumber's text, then a
// space, then the unit.
std::string Figure(const std::optional<double>& value, int decimals, const char* unit) {
  return value ? GermanNumber(*value, decimals) + " " + unit : std::string(kNone);
}

// RanToEmpty is checked before End, so a run that emptied the battery reads "Akku leer" whatever
// its end reason. A run without an end reason shows kNone, and so does an End outside the four
// cases.
std::string HowItEnded(const HistoryRun& run) {
  if (run.RanToEmpty) return "Akku leer";
  if (!run.End) return std::string(kNone);
  switch (*run.End) {
    case RunEnd::Stopped:
      return "gestoppt";
    case RunEnd::MainsBack:
      return "Netz zurück";
    case RunEnd::Quit:
      return "Programm beendet";
    case RunEnd::CutOff:
      return "abgebrochen";
  }
  return std::string(kNone);
}

// A table row; the cells' texts are escaped here. Numeric cells (from `firstNumber` on) align
// right.
std::string Row(const std::vector<std::string>& cells, size_t firstNumber = 1,
                const char* cell = "td") {
  // Cells before firstNumber get a plain tag; the later ones get class "n", which the style sheet
  // aligns right and keeps on one line. The default of 1 leaves only the first cell as a label.
  std::string row = "<tr>";
  for (size_t i = 0; i < cells.size(); ++i) {
    const bool number = i >= firstNumber;
    row += std::string("<") + cell + (number ? " class=\"n\"" : "") + ">" + EscapeHtml(cells[i]) +
           "</" + cell + ">";
  }
  return row + "</tr>\n";
}

std::string FactRow(const char* label, const std::string& value) {
  // An empty value drops the whole row, so a fact the battery does not report leaves no blank
  // line.
  if (value.empty()) return "";
  return "<tr><th scope=\"row\">" + EscapeHtml(label) + "</th><td>" + EscapeHtml(value) +
         "</td></tr>\n";
}

// A chart with its caption below it.
std::string ChartFigure(const std::string& chart, const std::string& caption) {
  // The chart goes in as it is, since it is already SVG markup; only the caption is escaped.
  return "<figure>" + chart + "<figcaption>" + EscapeHtml(caption) + "</figcaption></figure>\n";
}

// The id goes in unescaped; every call here passes a literal.
std::string Section(const char* id, const char* heading, const std::string& body) {
  return std::string("<section id=\"") + id + "\">\n<h2>" + EscapeHtml(heading) + "</h2>\n" + body +
         "</section>\n";
}

std::string MachineSection(const ReportFacts& facts) {
  const BatteryIdentity& b = facts.Battery;
  std::string machine = b.MachineVendor;
  // Vendor and model are joined by a space only when both are present.
  if (!b.MachineModel.empty()) machine += (machine.empty() ? "" : " ") + b.MachineModel;
  std::string full;
  if (b.EnergyFullWh) {
    full = GermanNumber(*b.EnergyFullWh, 1) + " Wh";
    // For example, a full charge of 45.6 Wh against a design of 50 Wh adds a share of 91.2 %. A
    // design of zero, or none at all, leaves the share out instead of dividing by it.
    if (b.EnergyDesignWh && *b.EnergyDesignWh > 0)
      full += " (" + GermanNumber(*b.EnergyFullWh / *b.EnergyDesignWh * 100, 1) +
              " % der Nennkapazität)";
  }
  std::string limit;
  if (b.ChargeLimitPercent) {
    limit = std::to_string(*b.ChargeLimitPercent) + " %";
    // The start percent only counts together with a limit: start 40 and limit 80 read "lädt ab 40
    // % bis 80 %". A start without a limit shows no row.
    if (b.ChargeStartPercent)
      limit = "lädt ab " + std::to_string(*b.ChargeStartPercent) + " % bis " + limit;
  }
  const std::string rows =
      FactRow("Rechner", machine) + FactRow("Hersteller des Akkus", b.Vendor) +
      FactRow("Modell", b.Model) + FactRow("Seriennummer", b.Serial) +
      FactRow("Technik", b.Technology) +
      FactRow("Ladezyklen", b.CycleCount ? std::to_string(*b.CycleCount) : "") +
      FactRow("Nennkapazität", b.EnergyDesignWh ? GermanNumber(*b.EnergyDesignWh, 1) + " Wh" : "") +
      FactRow("Volle Ladung", full) + FactRow("Ladegrenze", limit);
  // The folder always stands, so the part is never empty.
  return Section("akku", "Rechner und Akku",
                 "<table class=\"facts\">\n" + rows +
                     FactRow("Ordner der Logdateien", facts.Folder) + "</table>\n");
}

std::string WearSection(const ReportFacts& facts) {
  const std::string chart = WearChart(facts.Wear, facts.Capacities, facts.Battery.EnergyDesignWh);
  if (chart.empty()) return "";
  // The wear is the battery's, the same in each mode's statistics.
  const RunStatistics figures =
      facts.Modes.empty() ? RunStatistics{} : facts.Modes.front().Statistics;
  std::string text;
  if (figures.WearNowPercent) {
    text = "Volle Ladung heute: " + Figure(figures.WearNowPercent, 1, "%") + " der Nennkapazität";
    if (figures.WearYearAgoPercent)
      text += "; vor einem Jahr: " + Figure(figures.WearYearAgoPercent, 1, "%");
    // The whole sentence, with its full stop, is escaped at once and wrapped in one paragraph.
    text = "<p>" + EscapeHtml(text + ".") + "</p>\n";
  }
  return Section("zustand", "Zustand über die Zeit",
                 text + ChartFigure(chart,
                                    "Die volle Ladung des Akkus in Prozent seiner "
                                    "Nennkapazität, an jedem Tag, an dem der Zellwart lief."));
}

// A run's row: start, mode, minutes, charge from and to, energy, average power, its end.
std::vector<std::string> RunCells(const LoggedRun& logged) {
  // Null when the log entry has no history record; every later cell then falls back to kNone.
  const HistoryRun* run = logged.Run ? &*logged.Run : nullptr;
  // The start column shows the full start time from the history, or else only the log entry's day.
  std::vector<std::string> cells = {run ? GermanTime(run->StartedAt) : GermanDate(logged.Entry),
                                    ModeName(logged.Mode), std::to_string(logged.Entry.Minutes)};
  std::string charge(kNone);
  // Charge is shown only when the start is known and the run either knows its end or ran empty. A
  // run that emptied without an end percent reads "… – leer".
  if (run && run->PercentStart && (run->PercentEnd || run->RanToEmpty)) {
    charge = GermanNumber(*run->PercentStart, 0) + " % – " +
             (run->RanToEmpty && !run->PercentEnd ? std::string("leer")
                                                  : GermanNumber(*run->PercentEnd, 0) + " %");
  }
  std::optional<double> energy;
  // Energy prefers the battery's own energies, start minus end: 48.0 and 12.5 give 35.5 Wh.
  // Otherwise it takes the load's EnergyUsedWh, which may itself be empty and then show kNone.
  if (run && run->EnergyStartWh && run->EnergyEndWh) {
    energy = *run->EnergyStartWh - *run->EnergyEndWh;
  } else if (run) {
    energy = run->Load.EnergyUsedWh;
  }
  cells.push_back(charge);
  cells.push_back(Figure(energy, 1, "Wh"));
  cells.push_back(Figure(run ? run->AveragePowerW : std::nullopt, 1, "W"));
  cells.push_back(run ? HowItEnded(*run) : std::string(kNone));
  return cells;
}

std::string RunsSection(const ReportFacts& facts) {
  std::vector<const LoggedRun*> recent;
  std::vector<LoggedRun> all;
  for (const ModeFacts& mode : facts.Modes) {
    for (const LoggedRun& run : mode.Runs) {
      const std::int32_t day = CivilDays(run.Entry.Year, run.Entry.Month, run.Entry.Day);
      // The window ends at today and reaches back kReportDays days. With 30 and Today as day 1000,
      // days 971 to 1000 count.
      if (day > facts.Today - kReportDays && day <= facts.Today) {
        // recent points into facts for sorting and rows; all holds copies of the same runs for the
        // daily chart.
        recent.push_back(&run);
        all.push_back(run);
      }
    }
  }
  if (recent.empty()) return "";
  // Newest first: by day, then by the time the run started where the history knows it.
  const auto key = [](const LoggedRun* r) {
    return std::make_tuple(CivilDays(r->Entry.Year, r->Entry.Month, r->Entry.Day),
                           r->Run ? r->Run->StartedAt : std::string());
  };
  // ISO start times compare in time order as text, and an empty start is the smallest. With the
  // descending comparison, runs without a history record therefore come after the others on the
  // same day, and stable_sort keeps their input order.
  std::stable_sort(recent.begin(), recent.end(),
                   [&](const LoggedRun* a, const LoggedRun* b) { return key(a) > key(b); });
  std::vector<std::vector<std::string>> rows{
      {"Beginn", "Modus", "Minuten", "Ladung", "Energie", "Leistung", "Ende"}};
  for (const LoggedRun* run : recent) rows.push_back(RunCells(*run));
  // The history's columns stay out where it knows none of the runs (a log without a history).
  for (size_t column = rows[0].size(); column-- > 3;) {
    if (std::all_of(rows.begin() + 1, rows.end(),
                    [&](const auto& r) { return r[column] == kNone; }))
      for (auto& row : rows) row.erase(row.begin() + static_cast<std::ptrdiff_t>(column));
  }
  std::string table =
      "<table class=\"runs\">\n<thead>" + Row(rows[0], 2, "th") + "</thead>\n<tbody>\n";
  for (size_t i = 1; i < rows.size(); ++i) table += Row(rows[i], 2);
  table += "</tbody>\n</table>\n";
  return Section("laeufe", "Entleerungen der letzten 30 Tage",
                 ChartFigure(DailyMinutesChart(all, facts.Today),
                             "Die Minuten aller Entleerungen an jedem der letzten 30 Tage.") +
                     table);
}

std::string StatisticsSection(const ReportFacts& facts) {
  static constexpr const char* kLabels[] = {
      "Entleerungen",    "Durchschnitt",       "Median",        "Standardabweichung",
      "Mittlere Hälfte", "Kürzeste",           "Längste",       "Trend",
      "Laufzeit je Wh",  "Volle Ladung heute", "vor einem Jahr"};
  std::vector<const ModeFacts*> shown;
  for (const ModeFacts& mode : facts.Modes) {
    // A mode with no counted runs gets no column.
    if (mode.Statistics.Count > 0) shown.push_back(&mode);
  }
  if (shown.empty()) return "";
  // Rows: the dialog's figures, its runtime on a full charge, and the runtimes at a load.
  std::vector<std::vector<std::string>> rows(std::size(kLabels));
  for (size_t i = 0; i < rows.size(); ++i) rows[i].push_back(kLabels[i]);
  rows.push_back({"Laufzeit auf 100 % hochgerechnet"});
  rows.push_back({"Fehler der Restzeit"});
  // This row's label is set in the loop from each mode's runtime heading.
  rows.push_back({""});
  rows.push_back({"bei eigener Last"});
  for (const ModeFacts* mode : shown) {
    std::vector<std::string> texts = TStatisticsDialog::FigureTexts(mode->Statistics);
    texts.push_back(TStatisticsDialog::FullChargeText(mode->Statistics));
    texts.push_back(TStatisticsDialog::EstimateErrorText(mode->Statistics));
    const std::vector<std::string> runtime =
        TStatisticsDialog::RuntimeTexts(mode->Runtime, facts.TargetW);
    // Each mode overwrites this label with its runtime[0] minus the last character, so the last
    // mode shown decides it.
    rows[rows.size() - 2][0] = runtime[0].substr(0, runtime[0].size() - 1);  // without its colon
    texts.push_back(runtime[1]);
    texts.push_back(runtime[2]);
    // Each shown mode adds one column to every row.
    for (size_t i = 0; i < texts.size(); ++i) rows[i].push_back(texts[i]);
  }
  std::vector<std::string> head{""};
  for (const ModeFacts* mode : shown) head.push_back(ModeName(mode->Mode));
  std::string table =
      "<table class=\"statistics\">\n<thead>" + Row(head, 1, "th") + "</thead>\n<tbody>\n";
  for (const auto& row : rows) {
    // A figure no mode can give is left out, as the dialog leaves out the battery's rows.
    if (std::all_of(row.begin() + 1, row.end(), [](const std::string& t) { return t == kNone; }))
      continue;
    table += Row(row);
  }
  table += "</tbody>\n</table>\n";
  return Section("statistik", "Kennzahlen je Modus", table);
}

std::string RemainingSection(const ReportFacts& facts) {
  std::string body;
  for (const ModeFacts& mode : facts.Modes) {
    // Only modes that know an estimate error get a paragraph.
    if (!mode.Statistics.EstimateErrorMinutes) continue;
    body += "<p>" +
            EscapeHtml(std::string("Mittlerer Fehler der Restzeit (") + ModeName(mode.Mode) +
                       ", letzte Läufe bis leer): " +
                       TStatisticsDialog::EstimateErrorText(mode.Statistics)) +
            "</p>\n";
  }
  if (facts.LatestEmptyRun) {
    const std::string chart = EmptyRunChart(*facts.LatestEmptyRun);
    const HistoryRun& run = facts.LatestEmptyRun->Run;
    // Without a chart the paragraphs still stand, but there is no figure.
    if (!chart.empty()) {
      std::string caption = std::string("Der letzte Lauf bis leer, ") + ModeName(run.Mode) +
                            " vom " + GermanTime(run.StartedAt) + ", " +
                            std::to_string(run.Minutes) +
                            (run.Minutes == 1 ? " Minute" : " Minuten");
      if (run.PercentStart)
        caption += ", von " + GermanNumber(*run.PercentStart, 0) + " % bis leer";
      body += ChartFigure(chart, caption + ".");
    }
  }
  // Without any paragraph or chart, the whole section is left out.
  if (body.empty()) return "";
  return Section("restzeit", "Restzeit", body);
}

std::string SteadyLoadSection(const ReportFacts& facts) {
  std::vector<LoggedRun> runs;
  // Takes runs of every mode from any day, unlike the 30-day window of the runs section.
  for (const ModeFacts& mode : facts.Modes)
    runs.insert(runs.end(), mode.Runs.begin(), mode.Runs.end());
  const std::vector<SteadyLoadSeries> series = SteadyLoadRuns(runs);
  if (series.empty()) return "";
  std::string table = "<table class=\"steady\">\n<thead>" +
                      Row({"Ziel", "Läufe", "Laufzeit im Mittel", "zuletzt"}, 1, "th") +
                      "</thead>\n<tbody>\n";
  for (const SteadyLoadSeries& s : series) {
    double sum = 0;
    // The mean of the series' minutes at the target: runs of 120, 126 and 132 give 126.0.
    for (const auto& p : s.Points) sum += p.Minutes;
    // SteadyLoadRuns sorts points oldest first and only makes a series for a point, so back()
    // exists and is the latest run.
    const CivilDate last = DateOfCivilDay(s.Points.back().Day);
    char date[16];
    std::snprintf(date, sizeof date, "%02d.%02d.%04d", last.Day, last.Month, last.Year);
    table +=
        Row({std::to_string(s.TargetW) + " W", std::to_string(s.Points.size()),
             GermanNumber(sum / static_cast<double>(s.Points.size()), 1) + " Minuten",
             std::string(date) + ": " + GermanNumber(s.Points.back().Minutes, 1) + " Minuten"});
  }
  table += "</tbody>\n</table>\n";
  return Section("last", "Läufe mit gleichmäßiger Last",
                 ChartFigure(SteadyLoadChart(series),
                             "Wie lange eine volle Ladung bei jedem Ziel gereicht hätte, Lauf für "
                             "Lauf: vergleichbar über die Jahre.") +
                     table);
}

}  // namespace

std::string ReportHtml(const ReportFacts& facts) {
  // MadeAt becomes "dd.mm.yyyy hh:mm"; substr(0, 10) is then the date and substr(11) the time.
  const std::string made = GermanTime(LocalIsoTime(facts.MadeAt));
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
      // Nothing in the file may fetch or run anything, whatever a text in it says.
      "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
      "style-src 'unsafe-inline'\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<title>Akkubericht vom " +
      EscapeHtml(made.substr(0, 10)) + "</title>\n<style>" + kReportStyle +
      "</style>\n</head>\n<body>\n<header>\n<h1>Akkubericht</h1>\n<p class=\"made\">" +
      EscapeHtml("erstellt am " + made.substr(0, 10) + " um " + made.substr(11) + " Uhr") +
      "</p>\n</header>\n";
  // The sections come in this fixed order; an empty one adds nothing.
  html += MachineSection(facts);
  html += WearSection(facts);
  html += RunsSection(facts);
  html += StatisticsSection(facts);
  html += RemainingSection(facts);
  html += SteadyLoadSection(facts);
  html += "<footer>Zellwart " + EscapeHtml(ZELLWART_VERSION) + "</footer>\n</body>\n</html>\n";
  return html;
}
