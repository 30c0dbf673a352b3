/*
 * Checks the OpenMetrics text made from the fleet figures. Label values are escaped, and each
 * figure is a gauge with its TYPE, optional UNIT and HELP lines. Figures that are absent are left
 * out entirely. The text always ends with the EOF marker.
 */
#include <gtest/gtest.h>

#include <string>

#include "metrics/OpenMetricsText.h"

namespace {

// Only backslash, double quote and line feed are escaped; braces, commas, tabs and non-ASCII
// letters pass through unchanged.
TEST(OpenMetricsTextTest, LabelValuesEscapeBackslashQuoteAndLineFeedOnly) {
  const struct {
    const char* Raw;
    const char* Escaped;
  } cases[] = {
      {"/home/anna/.local/share/zellwart/", "/home/anna/.local/share/zellwart/"},
      {"C:\\logs", "C:\\\\logs"},
      {"say \"hi\"", "say \\\"hi\\\""},
      {"two\nlines", "two\\nlines"},
      {"\\\"\n", "\\\\\\\"\\n"},
      {"Müller {a=b}, tab\there", "Müller {a=b}, tab\there"},
  };
  // Each failure is reported with the raw value so the broken case can be seen.
  for (const auto& c : cases) EXPECT_EQ(EscapeLabelValue(c.Raw), c.Escaped) << c.Raw;
}

TEST(OpenMetricsTextTest, EveryKnownFigureIsAGaugeWithItsDescriptionAndTheTextEnds) {
  FleetFigures figures;
  figures.Version = "1.0";
  figures.Folder = "/data/\"odd\"\n";
  // The countdown figures are three runs, the newest of 95 minutes, and an average of 101.5
  // minutes.
  figures.Countdown = {3, 95, 101.5};
  figures.FullDesignRatio = 0.8125;
  figures.CycleCount = 412;
  figures.ChargeRatio = 0.5;
  figures.PowerW = 7.25;
  figures.RemainingMinutes = 90;

  // The whole text is compared exactly, so the order of families, of their header lines and of the
  // mode samples is part of the format.
  const std::string text = OpenMetricsText(figures);
  // The discharge mode still gets a zero run count but no last or average sample. The remaining 90
  // minutes are written as 90 × 60 = 5400 seconds. The folder's quotes and line feed appear
  // escaped.
  const char* const expected =
      "# TYPE zellwart_program gauge\n"
      "# HELP zellwart_program The program's version and the folder of its logs.\n"
      "zellwart_program{version=\"1.0\",folder=\"/data/\\\"odd\\\"\\n\"} 1\n"
      "# TYPE zellwart_runs gauge\n"
      "# HELP zellwart_runs Runs kept in the log of the mode.\n"
      "zellwart_runs{mode=\"countdown\"} 3\n"
      "zellwart_runs{mode=\"discharge\"} 0\n"
      "# TYPE zellwart_last_run_minutes gauge\n"
      "# UNIT zellwart_last_run_minutes minutes\n"
      "# HELP zellwart_last_run_minutes Minutes of the mode's newest run.\n"
      "zellwart_last_run_minutes{mode=\"countdown\"} 95\n"
      "# TYPE zellwart_average_run_minutes gauge\n"
      "# UNIT zellwart_average_run_minutes minutes\n"
      "# HELP zellwart_average_run_minutes Average minutes of the runs in the mode's log.\n"
      "zellwart_average_run_minutes{mode=\"countdown\"} 101.5\n"
      "# TYPE zellwart_battery_full_design_ratio gauge\n"
      "# UNIT zellwart_battery_full_design_ratio ratio\n"
      "# HELP zellwart_battery_full_design_ratio Energy of the full battery as a share of its "
      "design energy.\n"
      "zellwart_battery_full_design_ratio 0.8125\n"
      "# TYPE zellwart_battery_cycle_count gauge\n"
      "# HELP zellwart_battery_cycle_count Charge cycles the battery reports.\n"
      "zellwart_battery_cycle_count 412\n"
      "# TYPE zellwart_battery_charge_ratio gauge\n"
      "# UNIT zellwart_battery_charge_ratio ratio\n"
      "# HELP zellwart_battery_charge_ratio Charge of the battery, 0 to 1.\n"
      "zellwart_battery_charge_ratio 0.5\n"
      "# TYPE zellwart_battery_power_watts gauge\n"
      "# UNIT zellwart_battery_power_watts watts\n"
      "# HELP zellwart_battery_power_watts Power the battery gives or takes in now.\n"
      "zellwart_battery_power_watts 7.25\n"
      "# TYPE zellwart_battery_remaining_seconds gauge\n"
      "# UNIT zellwart_battery_remaining_seconds seconds\n"
      "# HELP zellwart_battery_remaining_seconds Estimated time until the battery is empty.\n"
      "zellwart_battery_remaining_seconds 5400\n"
      "# EOF\n";
  EXPECT_EQ(text, expected);
}

TEST(OpenMetricsTextTest, WithoutBatteryOrRunsOnlyTheCountsRemain) {
  // Default figures leave out every optional family instead of writing NaN or Inf placeholders;
  // only the run counts remain.
  const std::string text = OpenMetricsText({});
  EXPECT_NE(text.find("zellwart_runs{mode=\"discharge\"} 0\n"), std::string::npos);
  for (const char* absent : {"last_run", "average_run", "battery", "NaN", "Inf"}) {
    EXPECT_EQ(text.find(absent), std::string::npos) << absent;
  }
  // The leading line feed shows that the marker stands on its own line after the last sample.
  EXPECT_TRUE(text.ends_with("\n# EOF\n"));
}

}  // namespace

namespace {

// When a model and serial are set, they become labels on the battery samples, and the quote inside
// the serial is escaped.
TEST(OpenMetricsTextTest, TheBatterysSamplesCarryItsModelAndSerial) {
  FleetFigures figures;
  figures.Version = "1.0";
  figures.CycleCount = 412;
  figures.PowerW = 7.25;
  figures.BatteryModel = "5B10W139";
  figures.BatterySerial = "12\"34";
  const std::string text = OpenMetricsText(figures);
  EXPECT_NE(text.find("zellwart_battery_cycle_count{model=\"5B10W139\",serial=\"12\\\"34\"} 412\n"),
            std::string::npos)
      << text;
  EXPECT_NE(
      text.find("zellwart_battery_power_watts{model=\"5B10W139\",serial=\"12\\\"34\"} 7.25\n"),
      std::string::npos)
      << text;
}

}  // namespace
