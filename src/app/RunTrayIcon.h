#pragma once

#include <optional>

#include "estimate/RemainingEstimate.h"
#include "platform/battery/BatteryState.h"
#include "platform/tray/TrayIcon.h"

// The tray icon of the program: its tooltip tells the battery's state, its remaining time and the
// run going on
// (its minutes so far, empty while none runs), its menu shows the main window, starts or stops
// the run, and quits.
// The icon draws the battery at its charge, in steps of kChargeStep percent, so that it is drawn
// again only when the charge has moved that far.
TrayIcon RunTrayIcon(const BatteryState& battery, const RemainingEstimate& left,
                     std::optional<int> runMinutes);
inline constexpr int kChargeStep = 10;
