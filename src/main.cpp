#include <cstdio>

#include "app/ProgramStart.h"
#include "platform/core/Platform.h"
#include "platform/core/WinConstants.h"

int main(int, char** argv) {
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
