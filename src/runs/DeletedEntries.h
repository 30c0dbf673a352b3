#pragma once

#include <vector>

#include "history/HistoryRecords.h"

// Which entries of a log file, as it is now (oldest first), are the ones the user deleted from
// it as it was (oldest first, `kept` false for a deleted one). Entries that came since (a run
// that ended meanwhile) are never deleted, and an entry gone from the file meanwhile is passed
// over, so that only the user's own deletions are taken.
std::vector<bool> DeletedEntries(const std::vector<LogEntryKey>& before,
                                 const std::vector<bool>& kept,
                                 const std::vector<LogEntryKey>& now);
