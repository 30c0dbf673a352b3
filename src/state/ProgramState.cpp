/*
 * Definitions of the program-wide state declared in ProgramState.h, with their starting values.
 */
#include "state/ProgramState.h"

std::string ProgramDir;

// Each setting starts switched on, and Downtime starts at 120; all of these are within the 1 to
// 999 range used by the settings dialog.
std::int16_t Color = 1;
std::int16_t Automatic = 1;
std::int16_t RoundClock = 1;
std::int16_t AlwaysOnTop = 1;
std::int16_t StartMode = 1;
std::int16_t Downtime = 120;

RunMode CurrentMode = Discharge;
std::int16_t CountdownMinutes = 0;

HWND ClockWindowHandle = 0;
HWND ChartWindowHandle = 0;
HWND StatisticsDialogHandle = 0;

// Zero means that no run has written a record yet.
std::int16_t RunRecordsWritten = 0;
std::int16_t RunningEntryMinutes = 0;
std::int32_t MinuteRecordCount = 0;
