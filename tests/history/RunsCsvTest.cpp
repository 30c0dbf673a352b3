#include "history/RunsCsv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(RunsCsvTest, FieldsAreQuotedOnlyWhenTheyMustBe) {
  const struct {
    const char* text;
    const char* field;
  } cases[] = {
      {"", ""},
      {"2026-12-16T12:00:00", "2026-12-16T12:00:00"},
      {"a,b", "\"a,b\""},
      {"sagt \"ja\"", "\"sagt \"\"ja\"\"\""},
      {"zwei\r\nZeilen", "\"zwei\r\nZeilen\""},
      {"Wagen\rRücklauf", "\"Wagen\rRücklauf\""},
      {"Zeilen\nende", "\"Zeilen\nende\""},
      {"Größe", "Größe"},
  };
  for (const auto& c : cases) EXPECT_EQ(CsvField(c.text), c.field) << c.text;
}

TEST(RunsCsvTest, ASmallHistoryByteForByte) {
  LoggedRun bare;
  bare.Mode = 0;
  bare.Entry = {120, 1995, 3, 14};

  LoggedRun full;
  full.Mode = 1;
  full.Entry = {42, 2026, 12, 16};
  full.Run = HistoryRun{};
  full.Run->StartedAt = "2026-12-16T11:18:00";
  // A text that someone wrote into the database by hand, with a comma and a quote.
  full.Run->EndedAt = "16.12., \"mittags\"";
  full.Run->End = RunEnd::MainsBack;
  full.Run->PercentStart = 97.5;
  full.Run->PercentEnd = 61;
  full.Run->EnergyStartWh = 48.75;
  full.Run->EnergyEndWh = 30.1;
  full.Run->EnergyFullWh = 50;
  full.Run->EnergyDesignWh = 57;
  full.Run->CycleCount = 321;
  // The history knows no average power for this run.

  EXPECT_EQ(RunsCsv({bare, full}),
            "mode,date,minutes,started_at,ended_at,end_reason,percent_start,percent_end,"
            "energy_start_wh,energy_end_wh,energy_full_wh,energy_design_wh,cycle_count,"
            "average_power_w\r\n"
            "countdown,1995-03-14,120,,,,,,,,,,,\r\n"
            "discharge,2026-12-16,42,2026-12-16T11:18:00,\"16.12., \"\"mittags\"\"\",mains_back,"
            "97.5,61,48.75,30.1,50,57,321,\r\n");
  EXPECT_EQ(RunsCsv({}),
            "mode,date,minutes,started_at,ended_at,end_reason,percent_start,percent_end,"
            "energy_start_wh,energy_end_wh,energy_full_wh,energy_design_wh,cycle_count,"
            "average_power_w\r\n");
}

}  // namespace
