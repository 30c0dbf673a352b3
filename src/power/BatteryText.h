#pragma once

#include <string>

#include "estimate/RemainingEstimate.h"
#include "platform/battery/BatteryState.h"

// The battery's state in German words and figures, as the status bar and the battery dialog
// show it. A figure the battery does not report is left out.

// Short, for the right end of the status bar: "87 % · 9,4 W", on mains "Netz · 87 %", with a
// low battery "schwach · 8 % · 9,4 W", with the remaining time after them: "87 % · 9,4 W ·
// 3:12 h", "Netz · 80 % · voll in 0:27 h", "87 % · 9,4 W · wird ermittelt"; held below
// full on mains (at a charge limit): "Netz · 80 % · gehalten".
std::string BatteryStatusText(const BatteryState& state, const RemainingEstimate& left = {});
// The charge and the time left of a battery running low, for a notification: "9 % · noch
// 0:25 h"; empty where neither is known.
std::string BatteryLowFigures(const BatteryState& state, const RemainingEstimate& left);
// The remaining time for the dialog: "Restzeit 3:12 h", "voll in 0:27 h", "Restzeit wird
// ermittelt", or "Restzeit unbekannt".
std::string RemainingTimeLine(const RemainingEstimate& left);
// Minutes as hours and minutes: "3:12 h".
std::string HoursText(int minutes);
// One line for the dialog: where the power comes from, the status and the figures.
std::string BatteryStateLine(const BatteryState& state);
// The battery's wear: the energy when full against the design energy, and the cycles.
std::string BatteryWearLine(const BatteryState& state);
// What the battery tells of itself: "SMP 5B10W139 · Nr. 1234 · Li-ion · min. 11,5 V".
std::string BatteryIdentityLine(const BatteryState& state);
// The charge limit: "75–80 %", "80 %", "keine", "nicht einstellbar" (or "unbekannt" where the
// machine cannot tell it before it has been set once).
std::string ChargeLimitText(const ChargeLimit& limit);
// "Ladegrenze: 75–80 %" for the dialog.
std::string ChargeLimitLine(const BatteryState& state);
// What to do to measure the battery's capacity, with how long a run at the steady load takes
// by the battery's own figures.
std::string CapacityMeasureText(const BatteryState& state, int loadWatts);
