#pragma once

#include <string>
#include <vector>

// What the command line asks for. With no options everything is off, and the program starts in
// the current folder as it always has.
struct StartOptions {
  bool Help = false;
  bool Version = false;
  // Keep the logs in the user's data folder instead of the current folder.
  bool DataHome = false;
  // Start in the tray where there is one, else minimised (as the start at login does).
  bool Hidden = false;
  // Write the runs to this CSV file and end, without a display.
  std::string ExportCsv;
  // Write this copy's figures for a fleet's collector (OpenMetrics) to this file and end.
  std::string ExportMetrics;
  // Write the battery report (one HTML file) to this file and end, without a display.
  std::string Report;
  // The mode whose runs the export writes, "countdown" or "discharge"; empty for both.
  std::string ExportMode;
  // The export's form: "de" for a spreadsheet set to German; empty for RFC 4180.
  std::string CsvStyle;
};

// The command line read: the options, or what was wrong with it.
struct CommandLine {
  StartOptions Options;
  std::string Error;  // empty when the line was understood
};

// Reads the arguments after the program's name. An option with an argument takes it as the
// next argument or after "=".
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The text of --help: how to call the program and every option, one per line.
std::string CommandLineHelp();
