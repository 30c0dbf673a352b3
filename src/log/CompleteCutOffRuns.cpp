/*
 * Lets the current history complete the runs of each of its cut-off modes from that mode's log
 * entries; does nothing without a history.
 */
#include "log/CompleteCutOffRuns.h"

#include "history/History.h"
#include "history/RunHistory.h"
#include "log/LoggedRuns.h"

void CompleteCutOffRuns() {
  RunHistory* history = CurrentHistory();
  if (!history) return;
  for (int mode : history->CutOffModes()) {
    history->CompleteFromLog(mode, ReadLogEntries(static_cast<RunMode>(mode)));
  }
}
