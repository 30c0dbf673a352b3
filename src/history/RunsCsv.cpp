#include "history/RunsCsv.h"

#include "history/RunEndName.h"

#include <charconv>
#include <cstdio>
#include <optional>

namespace {

constexpr const char* kHeader =
    "mode,date,minutes,started_at,ended_at,end_reason,percent_start,percent_end,"
    "energy_start_wh,energy_end_wh,energy_full_wh,energy_design_wh,cycle_count,"
    "average_power_w";

const char* ModeName(int mode) {
  return mode == 0 ? "countdown" : "discharge";
}

// The shortest text that reads back as the same number, always with a dot.
std::string Number(const std::optional<double>& value) {
  if (!value) return "";
  char text[32];
  auto [end, error] = std::to_chars(text, text + sizeof text, *value);
  return error == std::errc() ? std::string(text, end) : "";
}

std::string Number(const std::optional<int>& value) {
  return value ? std::to_string(*value) : "";
}

void AddField(std::string& line, std::string_view text) {
  line += ',';
  line += CsvField(text);
}

// A field of text from the database: a spreadsheet must not take it for a formula.
void AddTextField(std::string& line, std::string_view text) {
  line += ',';
  line += CsvField(Unformula(text));
}

}  // namespace

std::string Unformula(std::string_view text) {
  if (text.empty() || std::string_view("=+-@\t\r").find(text.front()) == std::string_view::npos)
    return std::string(text);
  return "'" + std::string(text);
}

std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string RunsCsv(const std::vector<LoggedRun>& runs) {
  std::string csv = std::string(kHeader) + "\r\n";
  for (const LoggedRun& run : runs) {
    char date[48];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", run.Entry.Year, run.Entry.Month,
                  run.Entry.Day);
    std::string line = ModeName(run.Mode);
    AddField(line, date);
    AddField(line, std::to_string(run.Entry.Minutes));
    if (const auto& h = run.Run) {
      AddTextField(line, h->StartedAt);
      AddTextField(line, h->EndedAt.value_or(""));
      AddField(line, h->End ? RunEndName(*h->End) : "");
      for (const auto& figure : {h->PercentStart, h->PercentEnd, h->EnergyStartWh, h->EnergyEndWh,
                                 h->EnergyFullWh, h->EnergyDesignWh}) {
        AddField(line, Number(figure));
      }
      AddField(line, Number(h->CycleCount));
      AddField(line, Number(h->AveragePowerW));
    } else {
      line += ",,,,,,,,,,,";
    }
    csv += line + "\r\n";
  }
  return csv;
}
