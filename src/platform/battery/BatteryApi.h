#pragma once

#include <optional>

#include "platform/battery/BatteryState.h"
#include "platform/battery/ChargeLimitRequest.h"
#include "platform/kernel/WinConstants.h"
#include "platform/kernel/WinTypes.h"

// WM_POWERBROADCAST with PBT_APMPOWERSTATUSCHANGE (WinConstants.h) is posted to the battery
// window (SetBatteryNotifyWindow) whenever a figure of the battery's state changes, mains and
// status included; GetBatteryState then gives the new state.

// The latest reading of the battery source. Without a battery (or without any source that
// answers) Present is false and everything else is empty.
BatteryState GetBatteryState();

// Tests and tools: while set, GetBatteryState returns this state instead of the machine's.
void SetBatteryOverride(std::optional<BatteryState> state);

// Starts reading the machine's battery (the program does so at start; tests never do).
void StartBatterySource();

// While on, the battery's power is read every second or so, where the machine's kernel tells
// it (a run that holds the power needs it that often); off again, the usual source alone
// counts. Does nothing before StartBatterySource.
void SetFastPowerReadings(bool on);

// The window that receives WM_POWERBROADCAST; 0 for none.
void SetBatteryNotifyWindow(HWND window);

// Sets the battery's charge limit where the reading's Limit says who can: UPower, or the
// program's helper through pkexec (a password dialog may come first). Done is called once,
// later, from the event loop; a limit that was set is in the next state at once.
void SetChargeLimit(const ChargeLimitRequest& request, ChargeLimitDone done);

// Tests: while set, this writer stands in for the machine's; empty brings the machine's back.
void SetChargeLimitWriter(ChargeLimitWriter writer);
