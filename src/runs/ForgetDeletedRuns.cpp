#include "runs/ForgetDeletedRuns.h"

#include "history/History.h"
#include "history/RunHistory.h"
#include "log/RunLog.h"
#include "log/TPerformanceArray.h"

void ForgetDeletedRuns(HWND owner, int mode,
                       const std::vector<std::pair<std::int16_t, LogDate>>& before) {
  RunHistory* history = CurrentHistory();
  if (!history) return;
  // What is left is the old log with entries taken out: walking both from the newest, an old
  // entry that is not the next one left was deleted.
  std::vector<LogEntryKey> entries;
  std::vector<bool> deleted;
  entries.reserve(before.size());
  deleted.reserve(before.size());
  int left = RunLog->GetItemsInContainer() - 1;
  for (auto it = before.rbegin(); it != before.rend(); ++it) {
    const auto& [minutes, date] = *it;
    bool kept = false;
    if (left >= 0) {
      std::int16_t leftMinutes;
      LogDate leftDate;
      RunLog->GetRecord(left, leftMinutes, leftDate);
      kept = leftMinutes == minutes && leftDate.Year == date.Year && leftDate.Month == date.Month &&
             leftDate.Day == date.Day;
    }
    if (kept) --left;
    entries.push_back({minutes, date.Year + 1900, date.Month, date.Day});
    deleted.push_back(!kept);
  }
  history->LogEntriesDeleted(owner, mode, entries, deleted);
}
