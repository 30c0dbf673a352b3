#pragma once

#include <string>

#include "estimate/RemainingEstimate.h"
#include "platform/battery/BatteryState.h"

// Desktop notifications about a run, for a user who is not looking at the program. The desktop
// shows the program's name with them, so the summaries are short; a notice replaces the one of
// its kind shown before.

// The countdown has come into its last minutes: so many remain (10 down to 0).
void NoticeLastMinutes(int remaining);

// The run ends because this log file could not be written.
void NoticeWriteFailure(const std::string& path);

// The battery is low (warning) or about to end (critical), with no run to end: its charge and
// the time left, where known.
void NoticeBatteryLow(bool critical, const BatteryState& state, const RemainingEstimate& left);

// The run ended with these minutes because the battery is about to end.
void NoticeCutOff(int minutes);
