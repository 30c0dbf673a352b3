#include "runs/MatchRunsToLog.h"

#include <cstdio>
#include <string>

namespace {

std::string DayText(const LogEntryKey& entry) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", entry.Year, entry.Month, entry.Day);
  return text;
}

// A run that can stand behind a log entry: ended, with a minute record.
bool Logged(const HistoryRun& run) {
  return run.EndedAt && run.LastRecordAt && run.Minutes > 0 && run.LastRecordAt->size() >= 10;
}

}  // namespace

std::vector<LoggedRun> MatchRunsToLog(int mode, const std::vector<LogEntryKey>& entries,
                                      const std::vector<HistoryRun>& runs) {
  std::vector<LoggedRun> logged(entries.size());
  std::vector<const HistoryRun*> candidates;  // newest first
  for (auto it = runs.rbegin(); it != runs.rend(); ++it) {
    if (Logged(*it)) candidates.push_back(&*it);
  }
  // Runs of a later day than the entry are passed over for good; the search for an entry ends
  // at the first run of an earlier day.
  size_t next = 0;
  for (size_t i = entries.size(); i-- > 0;) {
    logged[i].Mode = mode;
    logged[i].Entry = entries[i];
    const std::string day = DayText(entries[i]);
    while (next < candidates.size() && candidates[next]->LastRecordAt->substr(0, 10) > day) ++next;
    for (size_t j = next; j < candidates.size(); ++j) {
      if (candidates[j]->LastRecordAt->substr(0, 10) != day) break;
      if (candidates[j]->Minutes != entries[i].Minutes) continue;
      logged[i].Run = *candidates[j];
      next = j + 1;
      break;
    }
  }
  return logged;
}
