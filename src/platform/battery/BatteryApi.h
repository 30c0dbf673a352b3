#pragma once

#include <optional>

#include "platform/battery/BatteryState.h"
#include "platform/core/WinTypes.h"

// Posted to the battery window (SetBatteryNotifyWindow) whenever a figure of the battery's
// state changes, mains and status included; GetBatteryState then gives the new state.
inline constexpr UINT WM_POWERBROADCAST = 0x0218;
inline constexpr WPARAM PBT_APMPOWERSTATUSCHANGE = 0x000A;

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
