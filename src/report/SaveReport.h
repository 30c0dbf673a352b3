#pragma once

#include "platform/battery/BatteryState.h"
#include "platform/kernel/WinTypes.h"

class HistoryStore;

// The menu's "Bericht…": asks where to save the report (the save dialog), writes it from the
// logs, the history (none without a store) and the battery as read now, and has the desktop
// open it in the browser. A file that cannot be written, a history that cannot be read and a
// desktop that cannot open the file are told in a box.
void SaveReport(HWND owner, HistoryStore* store, const BatteryState& battery, int targetW);
