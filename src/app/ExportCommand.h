#pragma once

#include <string>
#include <vector>

#include "app/ProgramState.h"

// The export from the command line, which needs no display:
//   zellwart --export-csv FILE [--mode countdown|discharge]
struct ExportRequest {
  bool Asked = false;  // --export-csv was given
  std::string Path;
  std::vector<RunMode> Modes{Countdown, Discharge};
  std::string Error;  // what is wrong with the arguments; empty when they were understood
};

// Reads the arguments after the program's name. Arguments that are not about the export are
// left to the start of the program; --mode alone is an error.
ExportRequest ParseExportArguments(const std::vector<std::string>& arguments);

// Writes the runs of the logs in the current folder (with the history beside them, where there
// is one) to the file. Returns the exit code; failures are told on standard error.
int RunExportCommand(const ExportRequest& request);
