#include "app/RunTrayIcon.h"

#include <algorithm>
#include <string>

#include "app/TimeText.h"
#include "commands/CommandIds.h"
#include "power/BatteryText.h"
#include "state/ProgramState.h"

TrayIcon RunTrayIcon(const BatteryState& battery, std::optional<int> runMinutes) {
  std::string tip = "Zellwart\n" + BatteryStatusText(battery);
  if (runMinutes) {
    const int elapsed = *runMinutes;
    if (CurrentMode == Countdown) {
      const int left = std::max(0, CountdownMinutes - elapsed);
      tip += "\nCountdown läuft, noch " + TimeText(left / 60, left % 60);
    } else {
      tip += "\nEntladung läuft seit " + TimeText(elapsed / 60, elapsed % 60);
    }
  }
  TrayIcon icon;
  icon.ToolTip = tip;
  icon.ClickCommand = CM_SHOWMAINWINDOW;
  icon.Items = {{CM_SHOWMAINWINDOW, "Zellwart zeigen"},
                runMinutes ? TrayMenuItem{CM_STOP, "Stop"} : TrayMenuItem{CM_START, "Start"},
                {CM_EXIT, "Beenden"}};
  return icon;
}
