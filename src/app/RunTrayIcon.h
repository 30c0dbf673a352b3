#pragma once

#include <optional>

#include "platform/battery/BatteryState.h"
#include "platform/tray/TrayIcon.h"

// The tray icon of the program: its tooltip tells the battery's state and the run going on
// (its minutes so far, empty while none runs), its menu shows the main window, starts or stops
// the run, and quits.
TrayIcon RunTrayIcon(const BatteryState& battery, std::optional<int> runMinutes);
