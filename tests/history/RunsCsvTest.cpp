/*
 * Checks the CSV export of logged runs. CsvField quotes a field only when it holds the separator,
 * a double quote, CR or LF, and doubles any quote inside. RunsCsv writes a fixed header, then one
 * CRLF-ended row per LoggedRun. Text taken from a HistoryRun that starts with =, +, -, @, tab or
 * CR gets an apostrophe in front before the quoting rule is applied. CsvStyle::German uses a
 * semicolon between fields and a comma as the decimal mark; a run without a HistoryRun fills only
 * the mode, date and minutes.
 */
#include "history/RunsCsv.h"

#include <gtest/gtest.h>

#include <optional>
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
      {"a;b", "a;b"},
      {"sagt \"ja\"", "\"sagt \"\"ja\"\"\""},
      {"zwei\r\nZeilen", "\"zwei\r\nZeilen\""},
      {"Wagen\rRücklauf", "\"Wagen\rRücklauf\""},
      {"Zeilen\nende", "\"Zeilen\nende\""},
      {"Größe", "Größe"},
  };
  // With the default comma separator, non-ASCII bytes and a semicolon pass unquoted. A lone CR or
  // a lone LF forces quotes just as CRLF does, and every inner quote is doubled inside the outer
  // pair.
  for (const auto& c : cases) EXPECT_EQ(CsvField(c.text), c.field) << c.text;
  // With semicolons between the fields, a semicolon is quoted and a comma is not.
  EXPECT_EQ(CsvField("a;b", ';'), "\"a;b\"");
  EXPECT_EQ(CsvField("a,b", ';'), "a,b");
}

// Text planted in the database cannot reach a spreadsheet as a formula; numbers stay numbers.
TEST(RunsCsvTest, TextThatWouldStartAFormulaIsNeutralised) {
  const struct {
    const char* text;
    const char* field;
  } cases[] = {
      {"=HYPERLINK(\"http://x\",\"y\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""},
      {"+1", "'+1"},
      {"-2+3", "'-2+3"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"\tx", "'\tx"},
      {"\rx", "\"'\rx\""},
      {"2026-12-16T12:00:00", "2026-12-16T12:00:00"},
  };
  // Only StartedAt varies between the cases. PercentStart of -1.5 shows that a number starting
  // with a minus stays a plain number and is not neutralised like text.
  for (const auto& c : cases) {
    LoggedRun run;
    run.Mode = 1;
    run.Entry = {3, 2026, 12, 16};
    run.Run = HistoryRun{};
    run.Run->StartedAt = c.text;
    run.Run->PercentStart = -1.5;
    const std::string csv = RunsCsv({run});
    // Skips past the first CRLF so that only the single run's row remains, without the header.
    const std::string line = csv.substr(csv.find("\r\n") + 2);
    // The apostrophe goes in before the quoting: text starting with CR is quoted with the
    // apostrophe inside the quotes, while a leading tab alone needs no quotes.
    EXPECT_EQ(line, std::string("discharge,2026-12-16,3,") + c.field + ",,,-1.5,,,,,,,,,,\r\n")
        << c.text;
  }
}

TEST(RunsCsvTest, ASmallHistoryByteForByteInBothForms) {
  LoggedRun bare;
  bare.Mode = 0;
  // Mode 0 with no Run: the row has mode, date and minutes, then fourteen empty fields to reach
  // all seventeen columns.
  bare.Entry = {120, 1995, 3, 14};

  LoggedRun full;
  full.Mode = 1;
  full.Entry = {42, 2026, 12, 16};
  full.Run = HistoryRun{};
  full.Run->StartedAt = "2026-12-16T11:18:00";
  // A text that someone wrote into the database by hand, with a comma, a semicolon and a quote.
  full.Run->EndedAt = "16.12., \"mittags\"; spät";
  full.Run->End = RunEnd::MainsBack;
  full.Run->PercentStart = 97.5;
  // Percentages get one decimal, so 61 becomes 61.0; energies, power and capacity get two, so
  // 57.004 becomes 57.00 and 46.204 becomes 46.20.
  full.Run->PercentEnd = 61;
  // Figures as sums and quotients leave them: noise beyond what the battery measures.
  full.Run->EnergyStartWh = 48.749999999999993;
  full.Run->EnergyEndWh = 11.299999999999999;
  full.Run->EnergyFullWh = 50;
  full.Run->EnergyDesignWh = 57.004;
  full.Run->CycleCount = 321;
  full.Run->AveragePowerW = 8.1564534883721;
  full.Run->BatteryModel = "5B10W139";
  full.Run->BatterySerial = "=1234";  // neutralised like any text from the database
  full.Run->MeasuredCapacityWh = 46.204;

  // Each unset optional becomes an empty field in its own place, so the row keeps all seventeen
  // columns.
  LoggedRun unknown = full;
  unknown.Entry.Minutes = 3;
  unknown.Run->EndedAt = std::nullopt;
  unknown.Run->End = std::nullopt;
  unknown.Run->PercentStart = std::nullopt;
  unknown.Run->AveragePowerW = -0.001;  // rounds to zero, which has no sign

  EXPECT_EQ(RunsCsv({bare, full, unknown}),
            "mode,date,minutes,started_at,ended_at,end_reason,percent_start,percent_end,"
            "energy_start_wh,energy_end_wh,energy_full_wh,energy_design_wh,cycle_count,"
            "average_power_w,battery_model,battery_serial,measured_capacity_wh\r\n"
            "countdown,1995-03-14,120,,,,,,,,,,,,,,\r\n"
            "discharge,2026-12-16,42,2026-12-16T11:18:00,\"16.12., \"\"mittags\"\"; spät\","
            "mains_back,97.5,61.0,48.75,11.30,50.00,57.00,321,8.16,5B10W139,'=1234,46.20\r\n"
            "discharge,2026-12-16,3,2026-12-16T11:18:00,,,,61.0,48.75,11.30,50.00,57.00,321,"
            "0.00,5B10W139,'=1234,46.20\r\n");
  // The hand-written EndedAt stays quoted here as well, because besides its comma and quotes it
  // also holds a semicolon, which is now the separator.
  EXPECT_EQ(RunsCsv({bare, full, unknown}, CsvStyle::German),
            "mode;date;minutes;started_at;ended_at;end_reason;percent_start;percent_end;"
            "energy_start_wh;energy_end_wh;energy_full_wh;energy_design_wh;cycle_count;"
            "average_power_w;battery_model;battery_serial;measured_capacity_wh\r\n"
            "countdown;1995-03-14;120;;;;;;;;;;;;;;\r\n"
            "discharge;2026-12-16;42;2026-12-16T11:18:00;\"16.12., \"\"mittags\"\"; spät\";"
            "mains_back;97,5;61,0;48,75;11,30;50,00;57,00;321;8,16;5B10W139;'=1234;46,20\r\n"
            "discharge;2026-12-16;3;2026-12-16T11:18:00;;;;61,0;48,75;11,30;50,00;57,00;321;"
            "0,00;5B10W139;'=1234;46,20\r\n");
  // An empty list still yields the header line and nothing else.
  EXPECT_EQ(RunsCsv({}),
            "mode,date,minutes,started_at,ended_at,end_reason,percent_start,percent_end,"
            "energy_start_wh,energy_end_wh,energy_full_wh,energy_design_wh,cycle_count,"
            "average_power_w,battery_model,battery_serial,measured_capacity_wh\r\n");
}

}  // namespace
