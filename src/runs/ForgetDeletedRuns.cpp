#include "runs/ForgetDeletedRuns.h"

#include "history/History.h"
#include "history/RunHistory.h"
#include "log/RunLog.h"
#include "log/TPerformanceArray.h"
#include "runs/MatchRunsToLog.h"

std::vector<std::int64_t> RunsOfDeletedEntries(int mode, const std::vector<LogEntryKey>& entries,
                                               const std::vector<bool>& deleted,
                                               const std::vector<HistoryRun>& runs) {
  std::vector<std::int64_t> ids;
  const std::vector<LoggedRun> logged = MatchRunsToLog(mode, entries, runs);
  for (size_t i = 0; i < logged.size() && i < deleted.size(); ++i) {
    if (deleted[i] && logged[i].Run) ids.push_back(logged[i].Run->Id);
  }
  return ids;
}

void ForgetDeletedRuns(HWND owner, int mode,
                       const std::vector<std::pair<std::int16_t, LogDate>>& before) {
  RunHistory* history = CurrentHistory();
  if (!history) return;
  // What is left is the old log with entries taken out: walking both from the newest, an old
  // entry that is not the next one left was deleted.
  std::vector<LogEntryKey> entries(before.size());
  std::vector<bool> deleted(before.size());
  int left = RunLog->GetItemsInContainer() - 1;
  for (size_t i = before.size(); i-- > 0;) {
    const auto& [minutes, date] = before[i];
    bool kept = false;
    if (left >= 0) {
      std::int16_t leftMinutes;
      LogDate leftDate;
      RunLog->GetRecord(left, leftMinutes, leftDate);
      kept = leftMinutes == minutes && leftDate.Year == date.Year && leftDate.Month == date.Month &&
             leftDate.Day == date.Day;
    }
    if (kept) --left;
    entries[i] = {minutes, date.Year + 1900, date.Month, date.Day};
    deleted[i] = !kept;
  }
  history->ForgetRuns(owner,
                      RunsOfDeletedEntries(mode, entries, deleted, history->EndedRunsOfMode(mode)));
}
