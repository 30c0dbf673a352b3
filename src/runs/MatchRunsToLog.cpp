#include "runs/MatchRunsToLog.h"

#include <cstdio>
#include <string>
#include <utility>

namespace {

std::string DayText(const LogEntryKey& entry) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", entry.Year, entry.Month, entry.Day);
  return text;
}

// The day of a run's latest minute record, or empty for a run that cannot stand behind a log
// entry: one still going on, or one without a record. A run cut off before the history's first
// record may still have one in the log, of the day it started.
std::string RecordDay(const HistoryRun& run) {
  if (!run.EndedAt) return "";
  if (run.Minutes > 0 && run.LastRecordAt && run.LastRecordAt->size() >= 10)
    return run.LastRecordAt->substr(0, 10);
  if (run.Minutes == 0 && run.End == RunEnd::CutOff && run.StartedAt.size() >= 10)
    return run.StartedAt.substr(0, 10);
  return "";
}

}  // namespace

bool RunStandsForEntry(const HistoryRun& run, const LogEntryKey& entry) {
  if (run.Minutes == entry.Minutes) return true;
  return run.End == RunEnd::CutOff && run.Minutes + 1 == entry.Minutes;
}

std::vector<LoggedRun> MatchRunsToLog(int mode, const std::vector<LogEntryKey>& entries,
                                      const std::vector<HistoryRun>& runs) {
  std::vector<LoggedRun> logged(entries.size());
  struct Candidate {
    const HistoryRun* run;
    std::string day;
  };
  std::vector<Candidate> candidates;  // newest first
  for (auto it = runs.rbegin(); it != runs.rend(); ++it) {
    std::string day = RecordDay(*it);
    if (!day.empty()) candidates.push_back({&*it, std::move(day)});
  }
  // Runs of a later day than the entry are passed over for good; the search for an entry ends
  // at the first run of an earlier day.
  size_t next = 0;
  for (size_t i = entries.size(); i-- > 0;) {
    logged[i].Mode = mode;
    logged[i].Entry = entries[i];
    const std::string day = DayText(entries[i]);
    while (next < candidates.size() && candidates[next].day > day) ++next;
    for (size_t j = next; j < candidates.size(); ++j) {
      if (candidates[j].day != day) break;
      if (!RunStandsForEntry(*candidates[j].run, entries[i])) continue;
      logged[i].Run = *candidates[j].run;
      next = j + 1;
      break;
    }
  }
  return logged;
}
