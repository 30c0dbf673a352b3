/*
 * Runs once per cut-off mode: reads that mode's history runs and log entries, pairs them with
 * MatchRunsToLog, and hands each pairable cut-off run to CompleteRun.
 */
#include "runs/CompleteCutOffRuns.h"

#include "history/HistoryStore.h"
#include "history/RunHistory.h"
#include "runs/LoggedRuns.h"
#include "runs/MatchRunsToLog.h"

void CompleteCutOffRuns(RunHistory& history) {
  HistoryStore* store = history.Store();
  if (!store) return;
  for (int mode : history.CutOffModes()) {
    std::vector<HistoryRun> runs;
    // If one mode's runs cannot be read, the whole pass stops, and later modes are left as they
    // are.
    if (!store->ReadRuns(mode, runs)) return;
    for (const LoggedRun& logged :
         MatchRunsToLog(mode, ReadLogEntries(static_cast<RunMode>(mode)), runs)) {
      const auto& run = logged.Run;
      // Only a cut-off run exactly one minute behind its entry is completed: 14 minutes in the
      // history against 15 in the log becomes 15, while a run already at 15 is left alone.
      if (run && run->End == RunEnd::CutOff && run->Minutes + 1 == logged.Entry.Minutes)
        history.CompleteRun(run->Id, logged.Entry.Minutes);
    }
  }
}
