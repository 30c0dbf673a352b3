/*
 * Writes runs as CSV text in either style. RunsCsv puts the header first, then for each run the
 * mode, the log entry's date and minutes, and either the history's figures or empty fields, so
 * every line has the header's 17 columns. Numbers go through to_chars and then take the style's
 * decimal sign. Text from the database passes Unformula and then CsvField.
 */
#include "history/RunsCsv.h"

#include "history/RunEndName.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>

namespace {

constexpr const char* kHeader =
    "mode,date,minutes,started_at,ended_at,end_reason,percent_start,percent_end,"
    "energy_start_wh,energy_end_wh,energy_full_wh,energy_design_wh,cycle_count,"
    "average_power_w,battery_model,battery_serial,measured_capacity_wh";

// Any mode other than 0 is named discharge.
const char* ModeName(int mode) {
  return mode == 0 ? "countdown" : "discharge";
}

// The number with that many decimals and the style's decimal sign, whatever the locale.
std::string Number(const std::optional<double>& value, int decimals, CsvStyle style) {
  if (!value) return "";
  char text[64];
  // to_chars ignores the locale, and when the buffer is too small the field stays empty.
  auto [end, error] =
      std::to_chars(text, text + sizeof text, *value, std::chars_format::fixed, decimals);
  if (error != std::errc()) return "";
  std::string number(text, end);
  // A figure that rounds to zero is zero, without a sign.
  if (number.front() == '-' && number.find_first_not_of("-0.") == std::string::npos) {
    number.erase(0, 1);
  }
  if (style == CsvStyle::German) std::replace(number.begin(), number.end(), '.', ',');
  return number;
}

std::string Number(const std::optional<int>& value) {
  return value ? std::to_string(*value) : "";
}

char Separator(CsvStyle style) {
  return style == CsvStyle::German ? ';' : ',';
}

void AddField(std::string& line, std::string_view text, CsvStyle style) {
  line += Separator(style);
  line += CsvField(text, Separator(style));
}

// A field of text from the database: a spreadsheet must not take it for a formula.
void AddTextField(std::string& line, std::string_view text, CsvStyle style) {
  AddField(line, Unformula(text), style);
}

}  // namespace

std::string Unformula(std::string_view text) {
  // Empty text, or text starting with none of the listed characters, comes back unchanged;
  // otherwise "=SUM(A1)" becomes "'=SUM(A1)".
  if (text.empty() || std::string_view("=+-@\t\r").find(text.front()) == std::string_view::npos)
    return std::string(text);
  return "'" + std::string(text);
}

std::string CsvField(std::string_view text, char separator) {
  // The trailing NUL ends the set as a C string, so the search covers the separator, quote, CR and
  // LF.
  const char special[] = {separator, '"', '\r', '\n', '\0'};
  if (text.find_first_of(special) == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string RunsCsv(const std::vector<LoggedRun>& runs, CsvStyle style) {
  std::string csv = std::string(kHeader) + "\r\n";
  // The header's names hold no commas, so this changes only its separators.
  if (style == CsvStyle::German) std::replace(csv.begin(), csv.end(), ',', ';');
  for (const LoggedRun& run : runs) {
    char date[48];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", run.Entry.Year, run.Entry.Month,
                  run.Entry.Day);
    std::string line = ModeName(run.Mode);
    AddField(line, date, style);
    AddField(line, std::to_string(run.Entry.Minutes), style);
    // Date and minutes come from the log entry; the rest appear only where the history has the
    // run.
    if (const auto& h = run.Run) {
      AddTextField(line, h->StartedAt, style);
      AddTextField(line, h->EndedAt.value_or(""), style);
      AddField(line, h->End ? RunEndName(*h->End) : "", style);
      for (const auto& percent : {h->PercentStart, h->PercentEnd}) {
        AddField(line, Number(percent, 1, style), style);
      }
      for (const auto& energy :
           {h->EnergyStartWh, h->EnergyEndWh, h->EnergyFullWh, h->EnergyDesignWh}) {
        AddField(line, Number(energy, 2, style), style);
      }
      AddField(line, Number(h->CycleCount), style);
      AddField(line, Number(h->AveragePowerW, 2, style), style);
      AddTextField(line, h->BatteryModel, style);
      AddTextField(line, h->BatterySerial, style);
      AddField(line, Number(h->MeasuredCapacityWh, 2, style), style);
    } else {
      // Fourteen separators leave the history's fourteen columns empty, keeping the line as wide
      // as the header.
      line += std::string(14, Separator(style));
    }
    csv += line + "\r\n";
  }
  return csv;
}
