#pragma once

#include <string>

// Desktop notifications about a run, for a user who is not looking at the program.

// The countdown has come into its last minutes: so many remain (10 down to 0).
void NoticeLastMinutes(int remaining);

// The run ends because this log file could not be written.
void NoticeWriteFailure(const std::string& path);

// The battery is low (warning) or about to end (critical), with no run to end.
void NoticeBatteryLow(bool critical);

// The run ended with these minutes because the battery is about to end.
void NoticeCutOff(int minutes);
