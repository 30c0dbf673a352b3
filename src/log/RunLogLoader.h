#pragma once

#include <cstdint>

#include "state/ProgramState.h"

class TPerformanceArray;

// Every load and write of a mode's log file goes through here, so that one rule holds while a
// run goes on: the file holds the stored entries the user has kept, followed by the running
// run's entry at its latest minute, and RunLog holds exactly those stored entries.

// Loads RunLog from the mode's log file, or from its backup when the file cannot be opened.
// During a run the running run's provisional entry is left out, so that the next minute record
// does not write it twice. Returns the result of the load that was used (−1 when neither file
// opens, and RunLog is then unchanged).
std::int16_t LoadRunLog(RunMode mode);
// The same into a log of the caller's, by the same rule: the stored entries, never the running
// run's. RunLog stays as it is.
std::int16_t LoadRunLog(RunMode mode, TPerformanceArray& log);

// Writes RunLog to the mode's log file, followed by the running run's entry when the file holds
// one, so that a deletion during a run keeps the run. Returns the result of SaveLogFile.
std::int16_t SaveRunLog(RunMode mode);

// The minute record of the current mode's run: the log file as it was becomes the backup, and
// RunLog and the running entry with these minutes are written. From its first success on, the
// file holds the running entry.
std::int16_t SaveMinuteRecord(std::int16_t minutes);
