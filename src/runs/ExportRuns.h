#pragma once

#include <string>
#include <vector>

#include "history/RunsCsv.h"
#include "state/ProgramState.h"

class HistoryStore;

// What came of an export.
struct ExportResult {
  bool Written = false;
  // The history was there but could not be read: the file holds the logs' runs without it.
  bool WithoutHistory = false;
  std::string HistoryError;  // why, in SQLite's words
};

// Writes the runs of the modes (in that order) with the history's figures to a CSV file of
// the style, replacing the file as a whole or not at all.
ExportResult ExportRuns(const std::string& path, const std::vector<RunMode>& modes,
                        HistoryStore* store, CsvStyle style = CsvStyle::Standard);
