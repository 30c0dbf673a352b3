#pragma once

#include <cstdint>
#include <string>

#include "platform/kernel/WinTypes.h"

class TPerformanceArray;

// The log files of the run log. A log file is text, one item a line, each line ended by CR LF:
// the number of entries, then for each entry its minutes and its date as "dd.mm.yy" with the
// year counted from 1900 (2005 is 105). Results: 1 done, −1 cannot open for reading, −2 cannot
// write, −3 a bad entry.

// Replaces the entries of RunLog by those of the file. −1 leaves RunLog as it was; −3 keeps the
// entries read before the bad one.
std::int16_t LoadLogFile(const char* path);
// The same into a log of the caller's (a view's read beside RunLog).
std::int16_t LoadLogFile(const char* path, TPerformanceArray& log);

// Writes RunLog to the file and, when minutes is 0 or more, one more entry with these minutes
// and today's date. The file is replaced as a whole or not at all. With a backup path, the file
// as it was first becomes an exact copy there, replacing the backup as a whole or not at all
// (a backup that cannot be made does not stop the save). RunLog is not changed.
std::int16_t SaveLogFile(const char* path, std::int16_t minutes, const char* backup = nullptr);

// The system's reason for a failed file call (an errno), in the user's words; empty for none.
std::string ReasonText(int error);

// Tells the user that the log file at path cannot be written.
void ShowFileError(HWND owner, const char* caption, const char* path);
