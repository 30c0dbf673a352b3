/*
 * Parses the arguments, answers help or version at once, runs any requested exports on the log
 * folder, and otherwise starts the desktop program with its battery source and sleep watch.
 */
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DataHome.h"
#include "app/ExportCommand.h"
#include "app/ProgramStart.h"
#include "platform/battery/BatteryApi.h"
#include "platform/context/Platform.h"
#include "platform/kernel/WinConstants.h"
#include "platform/sleep/SleepApi.h"
#include "platform/translate/TranslateApi.h"

#ifndef ZELLWART_VERSION
#define ZELLWART_VERSION "unbekannt"
#endif

int main(int argc, char** argv) {
  const CommandLine line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!line.Error.empty()) {
    WriteError("zellwart: " + line.Error + "\n„zellwart --help“ zeigt die Optionen.\n");
    // A malformed command line exits with 2, apart from the 1 of a failed desktop start.
    return 2;
  }
  if (line.Options.Help) {
    WriteOutput(CommandLineHelp());
    return 0;
  }
  if (line.Options.Version) {
    std::printf("zellwart %s\n", ZELLWART_VERSION);
    return 0;
  }
  // The export works without a display.
  const std::string logs = line.Options.DataHome ? DataHomeFolder() + "/" : StartFolder();
  if (!line.Options.ExportCsv.empty() || !line.Options.ExportMetrics.empty() ||
      !line.Options.Report.empty()) {
    // Each requested export runs, in the order CSV, report, metrics, even after one fails; the
    // largest exit code is returned, so the result is 0 only when every one gave 0.
    int code = 0;
    if (!line.Options.ExportCsv.empty()) {
      code =
          RunExportCommand(line.Options.ExportCsv, line.Options.ExportMode, logs,
                           line.Options.CsvStyle == "de" ? CsvStyle::German : CsvStyle::Standard);
    }
    if (!line.Options.Report.empty()) {
      code = std::max(code, RunReportCommand(line.Options.Report, logs));
    }
    if (!line.Options.ExportMetrics.empty()) {
      code = std::max(code, RunExportMetricsCommand(line.Options.ExportMetrics, logs));
    }
    return code;
  }
  if (!Platform::DesktopAvailable()) {
    std::fprintf(stderr,
                 "zellwart needs a desktop (X11 or Wayland) and none was found; to try it without "
                 "one, run it under Xvfb: xvfb-run -a %s\n",
                 argv[0]);
    return 1;
  }
  Platform platform({.language = DesktopLanguage()});
  // The data home is entered only once the platform exists, and failing to enter it ends the
  // program with 1 before the battery source or sleep watch starts.
  if (line.Options.DataHome && !EnterDataHome()) return 1;
  StartBatterySource();
  StartSleepWatch();
  // The hidden option starts the main window minimised rather than invisible.
  return ProgramMain(0, 0, "", line.Options.Hidden ? SW_SHOWMINIMIZED : SW_SHOWNORMAL);
}
