#pragma once

#include <string>
#include <vector>

#include "history/RunsCsv.h"
#include "state/ProgramState.h"

class HistoryStore;

// Writes the runs of the modes (in that order) with the history's figures to a CSV file of the
// style, replacing the file as a whole or not at all. False when the file cannot be written.
bool ExportRuns(const std::string& path, const std::vector<RunMode>& modes, HistoryStore* store,
                CsvStyle style = CsvStyle::Standard);
