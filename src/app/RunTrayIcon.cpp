/*
 * Builds the tray icon's tooltip, charge picture and menu from a battery reading, the shown
 * estimate and the elapsed minutes of the run, if one is going.
 */
#include "app/RunTrayIcon.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/TimeText.h"
#include "commands/CommandIds.h"
#include "power/BatteryText.h"
#include "state/ProgramState.h"

TrayIcon RunTrayIcon(const BatteryState& battery, const RemainingEstimate& left,
                     std::optional<int> runMinutes) {
  std::string tip = "Zellwart\n" + BatteryStatusText(battery, left);
  if (runMinutes) {
    const int elapsed = *runMinutes;
    if (CurrentMode == Countdown) {
      // The time left in the countdown, held at 0 once it is overrun; 90 set and 25 elapsed gives
      // 65, passed to TimeText as 1 and 5.
      const int left = std::max(0, CountdownMinutes - elapsed);
      tip += "\nCountdown läuft, noch " + TimeText(left / 60, left % 60);
    } else {
      tip += "\nEntladung läuft seit " + TimeText(elapsed / 60, elapsed % 60);
    }
  }
  TrayIcon icon;
  icon.ToolTip = tip;
  icon.ClickCommand = CM_SHOWMAINWINDOW;
  if (battery.Present && battery.Percent) {
    const int percent = static_cast<int>(std::lround(std::clamp(*battery.Percent, 0.0, 100.0)));
    // Rounds to the nearest step: 44 % gives (44 + 5) / 10 * 10 = 40, and 45 % gives 50.
    icon.ChargeLevel = (percent + kChargeStep / 2) / kChargeStep * kChargeStep;
    icon.Charging = battery.Status == BatteryStatus::Charging;
  }
  icon.Items = {{CM_SHOWMAINWINDOW, "Zellwart zeigen"},
                runMinutes ? TrayMenuItem{CM_STOP, "Stop"} : TrayMenuItem{CM_START, "Start"},
                {CM_EXIT, "Beenden"}};
  return icon;
}
