/*
 * Checks how the fleet figures are gathered and written out as metrics. The figures come from the
 * countdown and discharge logs in the program folder, from a battery reading or, without a
 * battery, from the sample history, and from a remaining-time source that can be swapped in. The
 * export command writes them to a file once and returns an exit code. The running program writes
 * the same file at start and on each refresh interval, tells one message box when writing fails,
 * and keeps trying. The command-line parser and its help text are checked for the export and
 * hidden-start options.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ExportCommand.h"
#include "metrics/CollectFleetFigures.h"
#include "metrics/MetricsRefresh.h"
#include "metrics/RemainingEstimateSource.h"
#include "platform/battery/BatteryApi.h"
#include "platform/core/Api.h"
#include "platform/core/Platform.h"
#include "state/ProgramState.h"
#include "support/BatteryReading.h"
#include "support/ProgramFixture.h"
#include "support/SampleHistory.h"

namespace {

// Oldest entry first: the newest countdown took 90 minutes.
const char* const kCountdownLog = "2\r\n120\r\n14.03.95\r\n90\r\n07.01.105\r\n";

// The figures below follow from these values: Full 40 of Design 50 gives a ratio of 0.8, and 64
// percent gives a charge ratio of 0.64.
BatteryState Battery() {
  return BatteryReading()
      .Status(BatteryStatus::Unknown)
      .Percent(64)
      .Power(9.5)
      .Full(40)
      .Design(50)
      .Cycles(300);
}

class MetricsExportTest : public ProgramFixture {
 protected:
  // The remaining-time source is shared state, so it is reset here; otherwise one test's estimate
  // would carry into the next.
  void TearDown() override { SetRemainingEstimateSource(nullptr); }
};

TEST_F(MetricsExportTest, TheLogsGiveRunsLastAndAverageAndTheBatteryItsFigures) {
  folder.Write("countdwn.txt", kCountdownLog);
  // The trailing slash is kept, because the figures report this exact string back as their folder.
  ProgramDir = folder.Path() + "/";

  // The log holds two runs, 120 and 90 minutes; the newest is the last one written, and the
  // average is (120 + 90) / 2 = 105.
  FleetFigures figures = CollectFleetFigures(nullptr, Battery(), "1.0");
  EXPECT_EQ(figures.Countdown.Runs, 2);
  EXPECT_EQ(figures.Countdown.LastMinutes, 90);
  EXPECT_EQ(figures.Countdown.AverageMinutes, 105.0);
  EXPECT_EQ(figures.Discharge.Runs, 0);
  // No discharge log exists, so the run count is zero and the average is left empty rather than
  // set to zero.
  EXPECT_FALSE(figures.Discharge.AverageMinutes);
  EXPECT_EQ(figures.FullDesignRatio, 0.8);
  EXPECT_EQ(figures.CycleCount, 300);
  EXPECT_EQ(figures.ChargeRatio, 0.64);
  EXPECT_EQ(figures.PowerW, 9.5);
  EXPECT_EQ(figures.Folder, ProgramDir);
  // No estimator hands in a remaining time, or one that has no estimate yet.
  EXPECT_FALSE(figures.RemainingMinutes);
  SetRemainingEstimateSource([] { return std::optional<double>(); });
  EXPECT_FALSE(CollectFleetFigures(nullptr, Battery(), "1.0").RemainingMinutes);
  SetRemainingEstimateSource([] { return std::optional<double>(75); });
  EXPECT_EQ(CollectFleetFigures(nullptr, Battery(), "1.0").RemainingMinutes, 75);
}

TEST_F(MetricsExportTest, WithoutABatteryTheWearComesFromTheHistorysLatestSample) {
  ProgramDir = folder.Path() + "/";
  // The older sample gives 45 / 50 = 0.9 and the newer one 42.5 / 50 = 0.85; only the latest may
  // appear.
  SampleHistory history(folder.File("zellwart.db"));
  history.Wear(kStart - 3 * 86400, 45, 50);
  history.Wear(kStart, 42.5, 50);
  SetRemainingEstimateSource([] { return std::optional<double>(75); });

  // An empty battery state gives no charge or power, so those figures stay empty even though a
  // history exists.
  const FleetFigures figures = CollectFleetFigures(&history.Store, BatteryState{}, "1.0");
  EXPECT_EQ(figures.FullDesignRatio, 0.85);
  EXPECT_FALSE(figures.ChargeRatio);
  EXPECT_FALSE(figures.PowerW);
  // An estimate without a battery to go with it is not told.
  EXPECT_FALSE(figures.RemainingMinutes);
}

TEST_F(MetricsExportTest, TheCommandWritesTheFileOrFailsWithExitCodeOne) {
  folder.Write("countdwn.txt", kCountdownLog);
  // Exit code 0 means the file was written; the export must not create the history database as a
  // side effect.
  EXPECT_EQ(RunExportMetricsCommand(folder.File("out.prom"), folder.Path() + "/"), 0);
  const std::string text = folder.Read("out.prom");
  EXPECT_NE(text.find("zellwart_last_run_minutes{mode=\"countdown\"} 90\n"), std::string::npos);
  EXPECT_TRUE(text.ends_with("# EOF\n"));
  EXPECT_FALSE(folder.Exists("zellwart.db"));

  // A target inside a folder that does not exist makes the command fail with exit code 1.
  EXPECT_EQ(RunExportMetricsCommand(folder.File("missing/out.prom"), folder.Path() + "/"), 1);
}

TEST_F(MetricsExportTest, TheRunningProgramWritesTheFileAtStartAndEveryTenMinutes) {
  WriteSetting("StartMode", "0");
  WritePrivateProfileString("Export", "MetricsFile", folder.File("node.prom").c_str(),
                            "zellwart.ini");
  folder.Write("countdwn.txt", kCountdownLog);
  // The override feeds the battery reading to the running program, so the started program writes
  // figures without real hardware.
  SetBatteryOverride(Battery());
  StartProgram();
  EXPECT_NE(folder.Read("node.prom").find("zellwart_runs{mode=\"countdown\"} 2\n"),
            std::string::npos);

  // The log is rewritten with a single run, so the count in the file shows whether a refresh has
  // happened yet.
  folder.Write("countdwn.txt", "1\r\n30\r\n07.01.105\r\n");
  // One second before the interval ends, the file must still show the count written at start.
  platform.Advance(MetricsRefresh::kRefreshMilliseconds - 1000);
  EXPECT_NE(folder.Read("node.prom").find("zellwart_runs{mode=\"countdown\"} 2\n"),
            std::string::npos);
  platform.Advance(1000);
  EXPECT_NE(folder.Read("node.prom").find("zellwart_runs{mode=\"countdown\"} 1\n"),
            std::string::npos);
  // Writing succeeded each time, so no message box may appear.
  EXPECT_TRUE(platform.MessageBoxLog().empty());
}

TEST_F(MetricsExportTest, AFileThatCannotBeWrittenIsToldOnceAndTriedAgain) {
  WritePrivateProfileString("Export", "MetricsFile", folder.File("later/node.prom").c_str(),
                            "zellwart.ini");
  // The one expected message box is answered with OK so that startup can go on.
  AnswerMessageBoxes(IDOK);
  StartProgram();
  ASSERT_EQ(platform.MessageBoxLog().size(), 1u);
  EXPECT_EQ(platform.MessageBoxLog()[0].Caption, MetricsRefresh::kCaption);

  // After a further interval the write fails again, but no second box is shown.
  platform.Advance(MetricsRefresh::kRefreshMilliseconds);
  EXPECT_EQ(platform.MessageBoxLog().size(), 1u);
  // Once the folder exists, the next refresh writes the file, still without a new box.
  std::filesystem::create_directory(folder.File("later"));
  platform.Advance(MetricsRefresh::kRefreshMilliseconds);
  EXPECT_TRUE(folder.Exists("later/node.prom"));
  EXPECT_EQ(platform.MessageBoxLog().size(), 1u);
}

TEST(MetricsCommandLineTest, TheMetricsFileAndTheHiddenStartAreReadAndListed) {
  // Each case lists the arguments, the expected metrics file, whether the start is hidden, and
  // whether parsing must report an error.
  const struct {
    std::vector<std::string> Arguments;
    std::string File;
    bool Hidden;
    bool Error;
  } cases[] = {
      {{"--export-metrics", "node.prom"}, "node.prom", false, false},
      {{"--data-home", "--export-metrics=a b.prom"}, "a b.prom", false, false},
      {{"--export-metrics"}, "", false, true},
      {{"--export-metrics="}, "", false, true},
      {{"--data-home", "--hidden"}, "", true, false},
      {{"--hidden=1"}, "", false, true},
  };
  for (const auto& c : cases) {
    // The last argument is printed with each failure to show which case broke; error cases are not
    // checked further.
    const CommandLine line = ParseCommandLine(c.Arguments);
    const std::string shown = c.Arguments.back();
    EXPECT_EQ(!line.Error.empty(), c.Error) << shown;
    if (c.Error) continue;
    EXPECT_EQ(line.Options.ExportMetrics, c.File) << shown;
    EXPECT_EQ(line.Options.Hidden, c.Hidden) << shown;
  }
  // Each option must appear in the help text on a line of its own, indented by two spaces.
  for (const char* option : {"  --export-metrics DATEI\n", "  --hidden\n"}) {
    EXPECT_NE(CommandLineHelp().find(option), std::string::npos) << option;
  }
}

}  // namespace
