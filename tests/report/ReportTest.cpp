#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ExportCommand.h"
#include "commands/CommandIds.h"
#include "history/CivilDays.h"
#include "history/HistoryStore.h"
#include "history/RunStatistics.h"
#include "history/RuntimeAtLoad.h"
#include "platform/menu/MenuApi.h"
#include "platform/window/WindowApi.h"
#include "report/HtmlText.h"
#include "report/ReportHtml.h"
#include "report/WriteReport.h"
#include "runs/ExportRuns.h"
#include "runs/LoggedRuns.h"
#include "state/ProgramState.h"
#include "support/ProgramFixture.h"
#include "views/TStatisticsDialog.h"

namespace {

constexpr std::int64_t kDay = 86400;

// What the strict reader (check_report.py) found in a report: its lines by kind, and each
// table's rows by the table's class.
struct ReadReport {
  bool Ok = false;
  std::string Errors;
  std::vector<std::string> Sections;
  std::vector<std::string> Charts;
  std::vector<std::string> Paragraphs;
  std::map<std::string, std::string> Facts;
  std::map<std::string, std::vector<std::vector<std::string>>> Tables;
};

std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream stream(line);
  std::string field;
  while (std::getline(stream, field, '\t')) fields.push_back(field);
  if (!line.empty() && line.back() == '\t') fields.push_back("");
  return fields;
}

ReadReport ReadStrictly(const std::string& path) {
  ReadReport read;
  const std::string command =
      std::string("/usr/bin/python3 ") + ZELLWART_REPORT_CHECKER + " '" + path + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  char buffer[4096];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  read.Ok = pclose(pipe) == 0;
  read.Errors = output;
  std::string table;
  std::stringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    std::vector<std::string> fields = Split(line);
    if (fields.empty()) continue;
    const std::string kind = fields[0];
    fields.erase(fields.begin());
    const std::string first = fields.empty() ? "" : fields[0];
    if (kind == "section") read.Sections.push_back(first);
    if (kind == "svg") read.Charts.push_back(first);
    if (kind == "p") read.Paragraphs.push_back(first);
    if (kind == "fact") read.Facts[first] = fields.size() > 1 ? fields[1] : "";
    if (kind == "table") read.Tables[table = first];
    if (kind == "row") read.Tables[table].push_back(fields);
  }
  return read;
}

// The row of a table whose first cell is `label`, or none.
const std::vector<std::string>* RowOf(const ReadReport& read, const std::string& table,
                                      const std::string& label) {
  auto found = read.Tables.find(table);
  if (found == read.Tables.end()) return nullptr;
  for (const auto& row : found->second) {
    if (!row.empty() && row[0] == label) return &row;
  }
  return nullptr;
}

BatteryDescription Described(const char* vendor, const char* model, const char* serial,
                             const char* technology) {
  BatteryDescription battery;
  battery.Vendor = vendor;
  battery.Model = model;
  battery.Serial = serial;
  battery.Technology = technology;
  return battery;
}

class ReportTest : public ProgramFixture {
 protected:
  ReportTest() {
    std::filesystem::create_directory(folder.File(kLogs));
    ProgramDir = folder.File(kLogs) + "/";
  }

  // A run as the program writes it: `minutes` minute records from `from` % down to `to` %
  // at `watts`, the remaining time shown in each minute where asked, a steady load's target
  // where given; its log entry goes into the mode's log text.
  void AddRun(int mode, std::int64_t start, int minutes, double from, double to, double watts,
            bool toEmpty = false, std::optional<double> steadyW = std::nullopt) {
    BatteryState battery;
    battery.Present = true;
    battery.Percent = from;
    battery.EnergyWh = 45 * from / 100;
    battery.EnergyFullWh = 45;
    battery.EnergyDesignWh = 50;
    battery.Identity = runBattery;
    const std::int64_t id = store.BeginRun(mode, start, battery);
    for (int m = 1; m <= minutes; ++m) {
      battery.Percent = from - (from - to) * m / minutes;
      battery.EnergyWh = 45 * *battery.Percent / 100;
      battery.PowerW = watts;
      std::optional<int> shown;
      if (toEmpty) shown = minutes - m + (m % 3) * 2;  // off by 0, 2 or 4 minutes
      ASSERT_TRUE(store.RecordMinute(id, m, start + 60 * m, battery, shown));
    }
    if (steadyW) {
      RunLoad load;
      load.Kind = LoadKind::Steady;
      load.TargetW = *steadyW;
      load.EnergyUsedWh = watts * minutes / 60;
      load.MeasuredPowerW = watts;
      ASSERT_TRUE(store.RecordLoad(id, load));
    }
    if (toEmpty) {
      ASSERT_TRUE(store.MarkRanToEmpty(id));
    }
    ASSERT_TRUE(store.EndRun(id, toEmpty ? RunEnd::CutOff : RunEnd::Stopped,
                             start + 60 * minutes + 10, battery));
    const std::time_t last = static_cast<std::time_t>(start + 60 * minutes);
    std::tm day{};
    gmtime_r(&last, &day);
    char entry[64];
    std::snprintf(entry, sizeof entry, "%d\r\n%02d.%02d.%d\r\n", minutes, day.tm_mday,
                  day.tm_mon + 1, day.tm_year);
    logs[mode].push_back(entry);
  }

  void WriteLogs() {
    const char* names[] = {"countdwn.txt", "dischrge.txt"};
    for (int mode = 0; mode < 2; ++mode) {
      if (logs[mode].empty()) continue;
      std::string text = std::to_string(logs[mode].size()) + "\r\n";
      for (const std::string& entry : logs[mode]) text += entry;
      folder.Write(std::string(kLogs) + "/" + names[mode], text);
    }
  }

  // A year and more of history: the wear falling from 100 % to 90 %, three runs in the latest
  // 30 days (one of them to empty, with the remaining time shown), steady loads at 10 and 15 W,
  // a countdown, and a run older than 30 days.
  void AddYearsOfRuns() {
    ASSERT_TRUE(store.Open(ProgramDir + "zellwart.db", true, 0));
    for (int i = 0; i <= 8; ++i) {
      BatteryState wear;
      wear.Present = true;
      wear.EnergyDesignWh = 50;
      wear.EnergyFullWh = 50 - 5.0 * i / 8;
      wear.CycleCount = 100 + 20 * i;
      ASSERT_TRUE(store.RecordWear(kStart - (8 - i) * 50 * kDay, wear));
    }
    AddRun(1, kStart - 60 * kDay, 100, 100, 20, 12);
    AddRun(1, kStart - 20 * kDay, 180, 95, 5, 15, false, 15.0);
    AddRun(1, kStart - 9 * kDay, 200, 100, 10, 10, false, 10.0);
    AddRun(0, kStart - 3 * kDay, 45, 80, 60, 9);
    AddRun(1, kStart - kDay, 150, 90, 0, 11, true);
    WriteLogs();
  }

  std::string Report() {
    const std::string path = folder.File("bericht.html");
    BatteryIdentity battery;
    battery.Vendor = "ACME";
    battery.Model = kHostileModel;
    battery.Serial = "0815";
    const ExportResult result =
        WriteReport(path, store.IsOpen() ? &store : nullptr, kStart, battery, 10);
    EXPECT_TRUE(result.Written);
    EXPECT_FALSE(result.WithoutHistory);
    return path;
  }

  static constexpr const char* kLogs = "Akku <b>&amp; \"Tests\"";
  static constexpr const char* kHostileModel =
      "<script>alert('x')</script> & \"Zelle\" \x01\xff\xc3\x28 Ende";
  HistoryStore store;
  std::vector<std::string> logs[2];
  BatteryDescription runBattery;  // the battery the runs added tell of
};

TEST_F(ReportTest, AStrictParserReadsTheReportAndItsFiguresAreTheStatisticsAndTheCsvs) {
  AddYearsOfRuns();
  const ReadReport read = ReadStrictly(Report());
  ASSERT_TRUE(read.Ok) << read.Errors;
  EXPECT_EQ(read.Sections, (std::vector<std::string>{"akku", "zustand", "laeufe", "statistik",
                                                     "restzeit", "last"}));
  EXPECT_EQ(read.Charts.size(), 4u);

  // The statistics of each mode, as the dialog shows them.
  for (RunMode mode : {Countdown, Discharge}) {
    const std::vector<LoggedRun> runs = ReadLoggedRuns(mode, &store);
    RunStatistics figures =
        ComputeRunStatistics(runs, store.WearSamples(), CivilDays(2026, 12, 16));
    const std::vector<std::string> texts = TStatisticsDialog::FigureTexts(figures);
    const size_t column = mode == Countdown ? 1 : 2;
    EXPECT_EQ(RowOf(read, "statistics", "Entleerungen")->at(column), texts[0]);
    EXPECT_EQ(RowOf(read, "statistics", "Durchschnitt")->at(column), texts[1]);
    EXPECT_EQ(RowOf(read, "statistics", "Volle Ladung heute")->at(column), texts[9]);
    EXPECT_EQ(RowOf(read, "statistics", "bei eigener Last")->at(column),
              TStatisticsDialog::RuntimeTexts(ComputeRuntimeAtLoad(runs, 10), 10)[2]);
  }
  // A table of facts worked out by hand from the runs added.
  const struct {
    const char* table;
    const char* label;
    size_t column;
    const char* text;
  } facts[] = {
      {"statistics", "Entleerungen", 2, "4"},
      {"statistics", "Durchschnitt", 2, "157 Minuten"},
      {"statistics", "Längste", 2, "200 Minuten"},
      {"statistics", "Volle Ladung heute", 2, "90,0 %"},
      // The last run to empty was shown its time 0, 2 or 4 minutes too long: 2 on the mean.
      {"statistics", "Fehler der Restzeit", 2, "2 Minuten"},
      // 200 minutes at 10 W drew 33,3 Wh from 90 % of the charge: 37 Wh in all, 222,2 minutes.
      {"steady", "10 W", 2, "222,2 Minuten"},
      {"steady", "15 W", 1, "1"},
      {"runs", "07.12.2026 12:00", 2, "200"},
      {"runs", "07.12.2026 12:00", 3, "100 % – 10 %"},
      {"runs", "07.12.2026 12:00", 4, "40,5 Wh"},
      {"runs", "07.12.2026 12:00", 5, "10,0 W"},
      {"runs", "15.12.2026 12:00", 6, "Akku leer"},
      {"runs", "13.12.2026 12:00", 1, "Countdown"},
  };
  for (const auto& f : facts) {
    const std::vector<std::string>* row = RowOf(read, f.table, f.label);
    ASSERT_TRUE(row && row->size() > f.column) << f.table << " " << f.label;
    EXPECT_EQ(row->at(f.column), f.text) << f.table << " " << f.label;
  }
  // The latest 30 days: four runs after the header line, the one of 60 days ago not among them.
  EXPECT_EQ(read.Tables.at("runs").size(), 5u);
  EXPECT_EQ(read.Facts.at("Ladezyklen"), "260");
  EXPECT_EQ(read.Facts.at("Volle Ladung"), "45,0 Wh (90,0 % der Nennkapazität)");
  EXPECT_NE(std::find(read.Paragraphs.begin(), read.Paragraphs.end(),
                      "Volle Ladung heute: 90,0 % der Nennkapazität; vor einem Jahr: 98,8 %."),
            read.Paragraphs.end());

  // Each run's figures are the CSV's, in German form.
  ASSERT_TRUE(ExportRuns(folder.File("runs.csv"), {Discharge}, &store).Written);
  const std::string csv = folder.Read("runs.csv");
  EXPECT_NE(csv.find("discharge,2026-12-07,200,2026-12-07T12:00:00,2026-12-07T15:20:10,stopped,"
                     "100.0,10.0,45.00,4.50,45.00,50.00,,10.00,,,\r\n"),
            std::string::npos)
      << csv;
}

TEST_F(ReportTest, TextsFromOutsideComeOutEscapedAndExactlyAsTheyWere) {
  AddYearsOfRuns();
  const std::string path = Report();
  const ReadReport read = ReadStrictly(path);
  ASSERT_TRUE(read.Ok) << read.Errors;
  // The reader gets the texts back as they were, bytes that are no text as U+FFFD.
  EXPECT_EQ(read.Facts.at("Modell"),
            "<script>alert('x')</script> & \"Zelle\" \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD( Ende");
  EXPECT_EQ(read.Facts.at("Ordner der Logdateien"), ProgramDir);
  const std::string html = folder.Read("bericht.html");
  EXPECT_EQ(html.find("<script"), std::string::npos);
  EXPECT_EQ(html.find("<b>"), std::string::npos);

  const struct {
    std::string text;
    std::string html;
  } cases[] = {
      {"a<b>&c", "a&lt;b&gt;&amp;c"},
      {"\"'", "&quot;&#39;"},
      {"Größe\tzwei\nZeilen", "Größe\tzwei\nZeilen"},
      {"\x01\x7f", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\xc2\x85", "\xEF\xBF\xBD"},                              // a C1 control
      {"\xc0\xaf", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // an overlong slash
      {"\xed\xa0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
      {"\xf0\x9f\x94\x8b", "\xf0\x9f\x94\x8b"},                  // 🔋
      {"\xe2\x82", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // cut short
  };
  for (const auto& c : cases) EXPECT_EQ(EscapeHtml(c.text), c.html) << c.text;
}

TEST_F(ReportTest, WhatTheMachineTellsOfItsBatteryShowsWhereItIsKnown) {
  ReportFacts facts;
  facts.MadeAt = kStart;
  facts.Today = CivilDays(2026, 12, 16);
  facts.Battery = {.MachineVendor = "LENOVO",
                   .MachineModel = "20XW",
                   .Vendor = "SMP",
                   .Model = "5B10W13975",
                   .Serial = "1234",
                   .Technology = "Li-poly",
                   .CycleCount = 412,
                   .EnergyFullWh = 41.5,
                   .EnergyDesignWh = 57.0,
                   .ChargeStartPercent = 40,
                   .ChargeLimitPercent = 80};
  facts.Wear = {{"2026-06-01", "2026-06-01T08:00:00", 47.0, 57.0, 300},
                {"2026-12-16", "2026-12-16T08:00:00", 41.5, 57.0, 412}};
  facts.Capacities = {{"2026-09-01", 44.0}};
  folder.Write("identity.html", ReportHtml(facts));
  const ReadReport read = ReadStrictly(folder.File("identity.html"));
  ASSERT_TRUE(read.Ok) << read.Errors;
  const std::map<std::string, std::string> expected = {
      {"Rechner", "LENOVO 20XW"},
      {"Hersteller des Akkus", "SMP"},
      {"Modell", "5B10W13975"},
      {"Seriennummer", "1234"},
      {"Technik", "Li-poly"},
      {"Ladezyklen", "412"},
      {"Nennkapazität", "57,0 Wh"},
      {"Volle Ladung", "41,5 Wh (72,8 % der Nennkapazität)"},
      {"Ladegrenze", "lädt ab 40 % bis 80 %"},
  };
  EXPECT_EQ(read.Facts, expected);
  // The measured capacity stands on the wear chart as a dot of its own.
  EXPECT_NE(folder.Read("identity.html").find("class=\"measured\""), std::string::npos);
}

TEST_F(ReportTest, TheBatteryIsTheReadingsElseTheHistorysWithItsMeasuredCapacities) {
  ASSERT_TRUE(store.Open(ProgramDir + "zellwart.db", true, 0));
  runBattery = Described("OLD", "Alt", "1", "Li-ion");
  AddRun(1, kStart - 40 * kDay, 100, 100, 20, 12);
  AddRun(1, kStart - 20 * kDay, 100, 100, 20, 12);
  runBattery = Described("ACME", kHostileModel, "0815", "Li-poly");
  BatteryState wear;
  wear.Present = true;
  wear.EnergyFullWh = 45;
  wear.EnergyDesignWh = 50;
  wear.CycleCount = 7;
  wear.Identity = runBattery;
  ASSERT_TRUE(store.RecordWear(kStart - 6 * kDay, wear));
  AddRun(1, kStart - 5 * kDay, 150, 98, 0, 11, true);
  ASSERT_TRUE(store.RecordMeasuredCapacity(store.RunsOfMode(1).back().Id, 44.0));
  WriteLogs();

  // No reading of a battery: the history's current one, with its texts escaped.
  const std::string path = folder.File("bericht.html");
  ASSERT_TRUE(WriteReport(path, &store, kStart, IdentityOf(BatteryState{}, {}), 10).Written);
  ReadReport read = ReadStrictly(path);
  ASSERT_TRUE(read.Ok) << read.Errors;
  const std::map<std::string, std::string> history = {
      {"Hersteller des Akkus", "ACME"},
      {"Modell",
       "<script>alert('x')</script> & \"Zelle\" \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD( Ende"},
      {"Seriennummer", "0815"},
      {"Technik", "Li-poly"},
      {"Ladezyklen", "7"},
      {"Nennkapazität", "50,0 Wh"},
      {"Volle Ladung", "45,0 Wh (90,0 % der Nennkapazität)"},
      {"Ordner der Logdateien", ProgramDir},
  };
  EXPECT_EQ(read.Facts, history);
  std::string html = folder.Read("bericht.html");
  EXPECT_EQ(html.find("<script"), std::string::npos);
  EXPECT_NE(html.find("Zuletzt gemessen: 44,0 Wh am 11.12.2026"), std::string::npos);
  EXPECT_NE(html.find("class=\"measured\""), std::string::npos);
  // The figures are the current battery's runs, as in the statistics; the table keeps all.
  ASSERT_NE(RowOf(read, "statistics", "Entleerungen"), nullptr);
  EXPECT_EQ(RowOf(read, "statistics", "Entleerungen")->at(1), "1");
  EXPECT_EQ(read.Tables.at("runs").size(), 3u);

  // A reading of the battery wins over the history, with the charge limit in force.
  BatteryState reading = wear;
  reading.Identity = Described("LIVE", "M1", "9", "Li-ion");
  reading.Limit = {ChargeLimitControl::Kernel, true, 75, 80, "BAT0"};
  ASSERT_TRUE(
      WriteReport(path, &store, kStart, IdentityOf(reading, {"LENOVO", "20XW"}), 10).Written);
  read = ReadStrictly(path);
  ASSERT_TRUE(read.Ok) << read.Errors;
  EXPECT_EQ(read.Facts.at("Rechner"), "LENOVO 20XW");
  EXPECT_EQ(read.Facts.at("Hersteller des Akkus"), "LIVE");
  EXPECT_EQ(read.Facts.at("Modell"), "M1");
  EXPECT_EQ(read.Facts.at("Ladegrenze"), "lädt ab 75 % bis 80 %");
  // A limit switched off is none.
  reading.Limit.Enabled = false;
  EXPECT_FALSE(IdentityOf(reading, {}).ChargeLimitPercent);
}

TEST_F(ReportTest, EachPartWithoutDataIsLeftOut) {
  // Only a log: no battery, no history.
  folder.Write(std::string(kLogs) + "/dischrge.txt", "2\r\n120\r\n14.12.126\r\n95\r\n01.01.95\r\n");
  ReadReport read = ReadStrictly(Report());
  ASSERT_TRUE(read.Ok) << read.Errors;
  EXPECT_EQ(read.Sections, (std::vector<std::string>{"akku", "laeufe", "statistik"}));
  // Without the history the runs keep only the log's columns, the statistics the log's rows.
  EXPECT_EQ(read.Tables.at("runs").at(0), (std::vector<std::string>{"Beginn", "Modus", "Minuten"}));
  EXPECT_EQ(RowOf(read, "statistics", "Laufzeit je Wh"), nullptr);
  EXPECT_EQ(read.Charts, (std::vector<std::string>{"Minuten der Entleerungen pro Tag"}));

  // Nothing at all: the machine and the folder, and nothing else.
  std::filesystem::remove(folder.File(std::string(kLogs) + "/dischrge.txt"));
  read = ReadStrictly(Report());
  ASSERT_TRUE(read.Ok) << read.Errors;
  EXPECT_EQ(read.Sections, (std::vector<std::string>{"akku"}));
  EXPECT_TRUE(read.Charts.empty());
}

TEST(ReportCommandLineTest, TheReportsOptionTakesAFile) {
  EXPECT_EQ(ParseCommandLine({"--report", "a b.html"}).Options.Report, "a b.html");
  EXPECT_EQ(ParseCommandLine({"--report=x.html", "--data-home"}).Options.Report, "x.html");
  EXPECT_FALSE(ParseCommandLine({"--report"}).Error.empty());
  EXPECT_FALSE(ParseCommandLine({"--report="}).Error.empty());
  EXPECT_FALSE(ParseCommandLine({"--report", "x.html", "--mode", "countdown"}).Error.empty());
}

TEST_F(ReportTest, TheCommandLinesExitCodesAreTheExports) {
  AddYearsOfRuns();
  store.Close();
  const std::string logs = ProgramDir;
  EXPECT_EQ(RunReportCommand(folder.File("r.html"), logs), 0);
  EXPECT_TRUE(ReadStrictly(folder.File("r.html")).Ok);
  // A damaged history: written without it.
  std::filesystem::remove(logs + "zellwart.db");
  { std::ofstream(logs + "zellwart.db", std::ios::binary) << std::string(4096, 'x'); }
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunReportCommand(folder.File("r.html"), logs), kExportWithoutHistory);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("ohne Verlauf"), std::string::npos);
  // A missing folder or a file that cannot be written: nothing written.
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunReportCommand(folder.File("r2.html"), folder.File("fehlt") + "/"), 1);
  EXPECT_EQ(RunReportCommand(folder.File("kein/r.html"), logs), 1);
  testing::internal::GetCapturedStderr();
  EXPECT_FALSE(folder.Exists("r2.html"));
}

TEST_F(ReportTest, TheMenuSavesTheReportAndHandsItToTheDesktop) {
  AddYearsOfRuns();
  store.Close();
  // The program's own folder is the logs' folder here.
  std::filesystem::current_path(ProgramDir);
  StartProgram();
  platform.ProcessMessages();
  // With a history the menu "Log" offers the report after its other items.
  EXPECT_EQ(GetMenuItemID(GetSubMenu(GetMenu(Main()->HWindow), 2), 4), CM_REPORT);
  platform.SetFileDialogResponder(
      [&](FileDialogRequest&) -> std::optional<std::string> { return folder.File("menu.html"); });
  Command(CM_REPORT);
  ASSERT_EQ(platform.FileDialogLog().size(), 1u);
  EXPECT_EQ(platform.FileDialogLog()[0].Title, "Bericht speichern");
  EXPECT_EQ(platform.FileDialogLog()[0].DefaultExtension, "html");
  EXPECT_TRUE(ReadStrictly(folder.File("menu.html")).Ok);
  ASSERT_EQ(platform.ShellLog().size(), 1u);
  EXPECT_EQ(platform.ShellLog()[0].Operation, "open");
  EXPECT_EQ(platform.ShellLog()[0].File, folder.File("menu.html"));
  EXPECT_TRUE(platform.MessageBoxLog().empty());

  // A desktop without a handler: the box says where the report is.
  platform.SetShellResponder([](const ShellRequest&) { return 2; });
  Command(CM_REPORT);
  ASSERT_EQ(platform.MessageBoxLog().size(), 1u);
  EXPECT_NE(platform.MessageBoxLog()[0].Text.find(folder.File("menu.html")), std::string::npos);
  // Cancel writes nothing and opens nothing.
  platform.SetFileDialogResponder([](FileDialogRequest&) { return std::nullopt; });
  std::filesystem::remove(folder.File("menu.html"));
  Command(CM_REPORT);
  EXPECT_FALSE(folder.Exists("menu.html"));
  EXPECT_EQ(platform.ShellLog().size(), 2u);
}

}  // namespace
