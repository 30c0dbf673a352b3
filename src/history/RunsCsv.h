#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "history/LoggedRun.h"

// The runs as CSV (RFC 4180): a header line, then one line per run with its mode, the log
// entry's date (ISO 8601) and minutes, and the history's figures where it has the run. Fields
// are separated by commas, numbers have a dot as decimal point, lines end in CR LF, the text is
// UTF-8.
std::string RunsCsv(const std::vector<LoggedRun>& runs);

// One field as CSV writes it: quoted, with inner quotes doubled, when it holds a comma, a
// quote or a line break; else as it is.
std::string CsvField(std::string_view text);

// Text as a spreadsheet must not take it for a formula: a leading =, +, -, @, tab or carriage
// return gets an apostrophe before it.
std::string Unformula(std::string_view text);
