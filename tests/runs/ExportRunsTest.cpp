/*
 * Tests the CSV export of runs, both from menu command 134 through a scripted save dialog and from
 * the command line through RunExportCommand and ParseCommandLine. Histories are built in
 * zellwart.db with SampleHistory, and the logs are written as countdwn.txt or dischrge.txt. The
 * expected rows join each log entry with the history's figures for its run. The checks also cover
 * the German semicolon style, cancel, failed writes, exit codes for histories that are missing,
 * damaged or locked, and a history file left unchanged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ExportCommand.h"
#include "history/History.h"
#include "history/SqliteConnection.h"
#include "platform/context/Api.h"
#include "support/ProgramFixture.h"
#include "support/SampleHistory.h"
#include "ui/TStatusBar.h"

namespace {

// There are 17 column names ending in CRLF; a log with no entries exports only this line.
constexpr const char* kHeader =
    "mode,date,minutes,started_at,ended_at,end_reason,percent_start,percent_end,"
    "energy_start_wh,energy_end_wh,energy_full_wh,energy_design_wh,cycle_count,"
    "average_power_w,battery_model,battery_serial,measured_capacity_wh\r\n";

class ExportRunsTest : public ProgramFixture {
 protected:
  ~ExportRunsTest() override { CloseHistory(); }

  // Answers the save dialog with a file of the folder (or Cancel for an empty name), noting the
  // status bar's text while it is open.
  void ChooseFile(const std::string& name) {
    // The responder runs while the dialog is open, so hint holds the status text shown during the
    // dialog, not the text after it.
    platform.SetFileDialogResponder(
        [this, name](const FileDialogRequest&) -> std::optional<std::string> {
          hint = Main()->GetStatusBar()->SectionText();
          if (name.empty()) return std::nullopt;
          return folder.File(name);
        });
  }
  std::string hint;
};

TEST_F(ExportRunsTest, TheMenuWritesBothModesWithTheHistorysFigures) {
  // A discharge run of 2 minutes whose last record was today at 12:02 (its charge at the end and
  // its mean power come from its minutes), and an older countdown entry the history does not
  // know.
  {
    SampleHistory history(folder.File("zellwart.db"));
    // There are two minutes at 90 and 88 percent with 12.5 and 11 W, so the row shows percent_end
    // 88.0, average_power_w (12.5 + 11) / 2 = 11.75, and energies 40.00 and 38.50.
    history.Run(1, kStart, {{90, 12.5}, {88, 11}}, 40.0, 38.5);
  }
  // The history has no run for this countdown entry, so its row fills only the mode, the date and
  // the minutes.
  folder.Write("countdwn.txt", "1\r\n120\r\n14.03.95\r\n");
  folder.Write("dischrge.txt", "1\r\n2\r\n16.12.126\r\n");
  StartProgram();
  ChooseFile("runs.csv");
  Command(134);

  ASSERT_EQ(platform.FileDialogLog().size(), 1u);
  const FileDialogRequest& asked = platform.FileDialogLog()[0];
  EXPECT_EQ(asked.Owner, Main()->HWindow);
  EXPECT_EQ(asked.Title, "Entleerungen exportieren");
  // The proposed name is zellwart.csv in the program's folder, not the name the responder returns.
  EXPECT_EQ(asked.FileName, folder.Path() + "/zellwart.csv");
  EXPECT_EQ(asked.DefaultExtension, "csv");
  EXPECT_EQ(hint, "speichert alle Entleerungen als CSV-Datei");
  EXPECT_EQ(Main()->GetStatusBar()->SectionText(), " bereit");
  EXPECT_EQ(
      folder.Read("runs.csv"),
      std::string(kHeader) +
          "countdown,1995-03-14,120,,,,,,,,,,,,,,\r\n"
          "discharge,2026-12-16,2,2026-12-16T12:00:00,2026-12-16T12:02:10,stopped,,88.0,40.00,"
          "38.50,,,,11.75,,,\r\n");
  EXPECT_TRUE(platform.MessageBoxLog().empty());
}

TEST_F(ExportRunsTest, TheGermanFileTypeWritesSemicolonsAndDecimalCommas) {
  {
    SampleHistory history(folder.File("zellwart.db"));
    history.Run(1, kStart, {{90, 12.5}, {88, 11}}, 40.0, 38.5);
  }
  folder.Write("dischrge.txt", "1\r\n2\r\n16.12.126\r\n");
  StartProgram();
  std::vector<std::string> types;
  platform.SetFileDialogResponder([&](FileDialogRequest& request) -> std::optional<std::string> {
    types = request.FileTypes;
    // Setting FileType to 2 selects the style that the expected file shows: semicolons, with 88,0
    // and 11,75 written with decimal commas.
    request.FileType = 2;
    return folder.File("runs.csv");
  });
  Command(134);
  EXPECT_EQ(types, (std::vector<std::string>{
                       "CSV-Dateien (*.csv)",
                       "CSV für deutsche Tabellenkalkulation (Semikolon, Dezimalkomma)",
                       "Alle Dateien (*)"}));
  EXPECT_EQ(folder.Read("runs.csv"),
            "mode;date;minutes;started_at;ended_at;end_reason;percent_start;percent_end;"
            "energy_start_wh;energy_end_wh;energy_full_wh;energy_design_wh;cycle_count;"
            "average_power_w;battery_model;battery_serial;measured_capacity_wh\r\n"
            "discharge;2026-12-16;2;2026-12-16T12:00:00;2026-12-16T12:02:10;stopped;;88,0;40,00;"
            "38,50;;;;11,75;;;\r\n");
}

TEST_F(ExportRunsTest, TheCommandLineExportTellsWhichFolderItFoundNoLogsIn) {
  testing::internal::CaptureStderr();
  // An empty mode exports every mode. With no log files the command still exits with 0, writes the
  // header alone, and names the folder it searched on stderr.
  const int code = RunExportCommand(folder.File("runs.csv"), "", folder.Path() + "/");
  const std::string told = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 0);
  EXPECT_EQ(told, "zellwart: keine Logdateien in " + folder.Path() + "/ gefunden\n");
  EXPECT_EQ(folder.Read("runs.csv"), kHeader);

  // A backup log on its own is enough to suppress the message.
  folder.Write("countdwn.bak", "1\r\n120\r\n14.03.95\r\n");
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunExportCommand(folder.File("runs.csv"), "", folder.Path() + "/", CsvStyle::German),
            0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(folder.Read("runs.csv").substr(0, 5), "mode;");
}

TEST_F(ExportRunsTest, CancelWritesNothingAndAFailedWriteIsTold) {
  folder.Write("dischrge.txt", "1\r\n30\r\n14.03.95\r\n");
  StartProgram();
  ChooseFile("");
  Command(134);
  // After Cancel, no .csv file appears in the folder.
  EXPECT_EQ(folder.Listing().find(".csv"), std::string::npos);

  // A name inside a subfolder that does not exist makes the write fail. One box with the export's
  // caption then names the file.
  ChooseFile("kein/Ordner.csv");
  Command(134);
  ASSERT_EQ(platform.MessageBoxLog().size(), 1u);
  EXPECT_EQ(platform.MessageBoxLog()[0].Caption, "Entleerungen exportieren");
  EXPECT_EQ(platform.MessageBoxLog()[0].Style, 0x30u);
  EXPECT_NE(platform.MessageBoxLog()[0].Text.find("kein/Ordner.csv"), std::string::npos);
}

// Both "--option value" and "--option=value" are parsed. An empty file name, an unknown mode, a
// csv-style other than de, or a mode or style given without --export-csv each leave Error
// non-empty, while the values read so far are still kept.
TEST(ExportCommandTest, TheExportsOptionsOnTheCommandLine) {
  const struct {
    std::vector<std::string> arguments;
    std::string file;
    std::string mode;
    bool error;
  } cases[] = {
      {{"--export-csv", "a.csv"}, "a.csv", "", false},
      {{"--export-csv=a,b.csv", "--mode", "countdown"}, "a,b.csv", "countdown", false},
      {{"--mode=discharge", "--export-csv", "x"}, "x", "discharge", false},
      {{"--export-csv"}, "", "", true},
      {{"--export-csv="}, "", "", true},
      {{"--export-csv", "a.csv", "--mode", "beides"}, "a.csv", "beides", true},
      {{"--mode", "countdown"}, "", "countdown", true},
      {{"--export-csv", "a.csv", "--csv-style", "de"}, "a.csv", "", false},
      {{"--export-csv", "a.csv", "--csv-style=en"}, "a.csv", "", true},
      {{"--csv-style", "de"}, "", "", true},
  };
  for (const auto& c : cases) {
    const CommandLine line = ParseCommandLine(c.arguments);
    // The last argument is printed with any failure so the failing row can be told apart.
    const std::string shown = c.arguments.back();
    EXPECT_EQ(line.Options.ExportCsv, c.file) << shown;
    EXPECT_EQ(line.Options.ExportMode, c.mode) << shown;
    EXPECT_EQ(!line.Error.empty(), c.error) << shown;
  }
}

// The export of the command line against the history as it may be found: its exit code, what it
// writes, and the history left exactly as it was.
TEST_F(ExportRunsTest, TheCommandsExitCodeTellsWhetherTheHistoryCameWith) {
  folder.Write("dischrge.txt", "1\r\n2\r\n16.12.126\r\n");
  // This is the row the log alone gives; any history figures merged into it would make the file
  // differ.
  const std::string logsOnly = std::string(kHeader) + "discharge,2026-12-16,2,,,,,,,,,,,,,,\r\n";
  // The exit code is 0 when there is no history, a readable one or an empty file. It is 3 when a
  // history exists but cannot be read, in which case the rows come from the logs alone.
  const struct {
    const char* name;
    std::function<void(const std::string& db)> make;
    int exitCode;
    bool withHistory;
  } cases[] = {
      {"none", [](const std::string&) {}, 0, false},
      {"readable",
       [](const std::string& db) {
         SampleHistory(db).Run(1, kStart, {{90, 12}, {88, 11}});
       },
       0, true},
      {"empty file", [](const std::string& db) { std::ofstream(db, std::ios::binary); }, 0, false},
      {"damaged",
       [](const std::string& db) { std::ofstream(db, std::ios::binary) << std::string(4096, 'x'); },
       3, false},
      {"a folder", [](const std::string& db) { std::filesystem::create_directory(db); }, 3, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string db = folder.File("zellwart.db");
    // remove_all clears a file or a folder left by the previous case.
    std::filesystem::remove_all(db);
    c.make(db);
    // Only a regular file is read for comparison; a folder or an absent database has no contents
    // to keep.
    const std::string before =
        std::filesystem::is_regular_file(db) ? folder.Read("zellwart.db") : "";
    EXPECT_EQ(RunExportCommand(folder.File("runs.csv"), "discharge", folder.Path() + "/"),
              c.exitCode);
    const std::string csv = folder.Read("runs.csv");
    EXPECT_EQ(csv == logsOnly, !c.withHistory) << csv;
    if (std::filesystem::is_regular_file(db)) {
      EXPECT_EQ(folder.Read("zellwart.db"), before);
    }
    // No rollback journal is left beside the database after the export.
    EXPECT_FALSE(folder.Exists("zellwart.db-journal"));
  }
  // A history locked by another program is read without it, after its short wait.
  std::filesystem::remove_all(folder.File("zellwart.db"));
  { SampleHistory(folder.File("zellwart.db")).Run(1, kStart, {{90, 12}}); }
  SqliteConnection holder;
  ASSERT_TRUE(holder.Open(folder.File("zellwart.db"), false, 0));
  // The exclusive lock and the open transaction keep the export from reading the history, so it
  // exits with 3 and writes the log rows alone.
  ASSERT_TRUE(holder.Exec("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;"));
  EXPECT_EQ(RunExportCommand(folder.File("runs.csv"), "discharge", folder.Path() + "/"), 3);
  EXPECT_EQ(folder.Read("runs.csv"), logsOnly);
  // The commit releases the lock before the next step.
  holder.Exec("COMMIT");
  // No folder of the logs: nothing is written.
  EXPECT_EQ(RunExportCommand(folder.File("missing.csv"), "", folder.File("missing") + "/"), 1);
  EXPECT_FALSE(folder.Exists("missing.csv"));
}

}  // namespace
