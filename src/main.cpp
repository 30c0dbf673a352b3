#include <cstdio>
#include <string>
#include <vector>

#include "app/ExportCommand.h"
#include "app/ProgramStart.h"
#include "platform/Platform.h"
#include "platform/WinConstants.h"

int main(int argc, char** argv) {
  // The export works without a display.
  const ExportRequest exportRequest =
      ParseExportArguments(std::vector<std::string>(argv + 1, argv + argc));
  if (exportRequest.Asked || !exportRequest.Error.empty()) return RunExportCommand(exportRequest);
  if (!Platform::DesktopAvailable()) {
    std::fprintf(stderr,
                 "zellwart needs a desktop (X11 or Wayland) and none was found; to try it without "
                 "one, run it under Xvfb: xvfb-run -a %s\n",
                 argv[0]);
    return 1;
  }
  Platform platform({});
  return ProgramMain(0, 0, "", SW_SHOWNORMAL);
}
