#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "history/LoggedRun.h"

// The two forms of the file: RFC 4180 (commas, decimal points), and the one a spreadsheet set
// to German reads (semicolons, decimal commas).
enum class CsvStyle { Standard, German };

// The runs as CSV: a header line, then one line per run with its mode, the log entry's date
// (ISO 8601) and minutes, and the history's figures where it has the run, each to the precision
// it has (energy and power to 2 decimals, percent to 1), with the battery's model and serial
// and the capacity the run measured. Lines end in CR LF, the text is UTF-8.
std::string RunsCsv(const std::vector<LoggedRun>& runs, CsvStyle style = CsvStyle::Standard);

// One field as CSV writes it: quoted, with inner quotes doubled, when it holds the separator, a
// quote or a line break; else as it is.
std::string CsvField(std::string_view text, char separator = ',');

// Text as a spreadsheet must not take it for a formula: a leading =, +, -, @, tab or carriage
// return gets an apostrophe before it.
std::string Unformula(std::string_view text);
