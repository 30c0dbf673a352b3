#pragma once

#include <string>

#include "history/RunsCsv.h"

// The export of the command line (--export-csv FILE [--mode MODE] [--csv-style de]), which
// needs no display: writes the runs of the logs in logFolder (ending in '/'), with the history
// beside them where there is one, to the file. mode is "countdown" or "discharge", or empty for
// both. Returns the exit code: 0 written, 1 not written (or the folder of the logs is missing),
// 3 written without the history because it is there but cannot be read. A failure, and a folder
// without logs, are told on standard error.
constexpr int kExportWithoutHistory = 3;

int RunExportCommand(const std::string& path, const std::string& mode, const std::string& logFolder,
                     CsvStyle style = CsvStyle::Standard);

// The report of the command line (--report FILE), which needs no display: writes the battery
// report of the logs in logFolder, the history beside them and the battery as the kernel tells
// it now. Exit codes as RunExportCommand's.
int RunReportCommand(const std::string& path, const std::string& logFolder);

// The metrics of the command line (--export-metrics FILE), which needs no display: writes the
// figures of the logs in logFolder, the history beside them and the battery as the kernel
// tells it now, in the OpenMetrics text format. Returns the exit code.
int RunExportMetricsCommand(const std::string& path, const std::string& logFolder);
