#pragma once

#include <cstdint>
#include <string>

#include "platform/core/WinTypes.h"

enum RunMode : std::int16_t { Countdown = 0, Discharge = 1 };

// The application state: one of each for the whole program, set up at start-up.

// The folder that was current at start-up, ending in '/'; the prefix of every log file name.
extern std::string ProgramDir;

// The six settings of section "Settings" in zellwart.ini.
extern std::int16_t Color;
extern std::int16_t Automatic;
extern std::int16_t RoundClock;
extern std::int16_t AlwaysOnTop;
extern std::int16_t StartMode;
extern std::int16_t Downtime;

extern RunMode CurrentMode;
// The length of the current or last countdown, in minutes; 0 until the first countdown starts.
extern std::int16_t CountdownMinutes;

extern HWND ClockWindowHandle;
extern HWND ChartWindowHandle;
// The statistics dialog while it is open, else 0.
extern HWND StatisticsDialogHandle;

// How many minute records the running run has written to its log file (0 while no run is
// active). While it is above 0 the file's last entry is the running run's provisional entry,
// which must never become part of RunLog.
extern std::int16_t RunRecordsWritten;
// The minutes of the running run's entry in its log file; meaningful while RunRecordsWritten is
// above 0.
extern std::int16_t RunningEntryMinutes;
// Every minute record written since start-up, so that a dialog can tell whether the file
// changed under it while it was open.
extern std::int32_t MinuteRecordCount;
