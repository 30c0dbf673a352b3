#include "runs/MatchRunsToLog.h"

#include <cstdint>
#include <optional>

#include "history/CivilDays.h"

namespace {

// The day of a run's latest minute record (days since 1970), or none for a run that cannot
// stand behind a log entry: one still going on, or one without a record. A run cut off before
// the history's first record cannot tell whether the log's latest entry is its own first minute
// or the run's before it: it stands for none, and stays a cut-off run of no minutes.
std::optional<std::int32_t> RecordDay(const HistoryRun& run) {
  if (!run.EndedAt || run.Minutes <= 0 || !run.LastRecordAt) return std::nullopt;
  return CivilDays(*run.LastRecordAt);
}

std::int32_t EntryDay(const LogEntryKey& entry) {
  return CivilDays(entry.Year, entry.Month, entry.Day);
}

// A run cut off may trail its entry by a minute, and its latest record may then lie on the day
// before the entry's, when the log's record of that minute fell past midnight. Completed from
// the log, it has the entry's minutes and its latest record still lies on that day.
bool CutOffBehind(const HistoryRun& run, const LogEntryKey& entry, std::int32_t recordDay) {
  const std::int32_t entryDay = EntryDay(entry);
  return run.End == RunEnd::CutOff &&
         (run.Minutes == entry.Minutes || run.Minutes + 1 == entry.Minutes) &&
         (entryDay == recordDay || entryDay == recordDay + 1);
}

}  // namespace

bool RunStandsForEntry(const HistoryRun& run, const LogEntryKey& entry) {
  const std::optional<std::int32_t> day = RecordDay(run);
  if (!day) return false;
  if (run.Minutes == entry.Minutes && *day == EntryDay(entry)) return true;
  return CutOffBehind(run, entry, *day);
}

std::vector<LoggedRun> MatchRunsToLog(int mode, const std::vector<LogEntryKey>& entries,
                                      const std::vector<HistoryRun>& runs) {
  std::vector<LoggedRun> logged(entries.size());
  struct Candidate {
    const HistoryRun* run;
    std::int32_t day;
  };
  std::vector<Candidate> candidates;  // newest first
  for (auto it = runs.rbegin(); it != runs.rend(); ++it) {
    if (const std::optional<std::int32_t> day = RecordDay(*it)) candidates.push_back({&*it, *day});
  }
  // Runs of a later day than the entry are passed over for good; the search for an entry ends
  // before the runs of two days earlier (a run cut off just after midnight has its latest record
  // on the day before its entry).
  size_t next = 0;
  for (size_t i = entries.size(); i-- > 0;) {
    logged[i].Mode = mode;
    logged[i].Entry = entries[i];
    const std::int32_t day = EntryDay(entries[i]);
    while (next < candidates.size() && candidates[next].day > day) ++next;
    for (size_t j = next; j < candidates.size() && candidates[j].day >= day - 1; ++j) {
      if (!RunStandsForEntry(*candidates[j].run, entries[i])) continue;
      logged[i].Run = *candidates[j].run;
      next = j + 1;
      break;
    }
  }
  return logged;
}
