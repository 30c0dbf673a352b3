/*
 * Writes the configured metrics file and shows a warning box on its first failure only.
 */
#include "metrics/MetricsRefresh.h"

#include "metrics/MetricsExport.h"
#include "platform/context/Api.h"
#include "runs/LoggedRuns.h"

void MetricsRefresh::Refresh(HWND owner, const BatteryState& battery) {
  if (!Enabled()) return;
  // A success does not reset told_, so no later failure shows the box again.
  if (ExportMetrics(path_, HistoryToRead(history_), battery) || told_) return;
  told_ = true;
  const std::string text = "Die Kennzahlen können nicht in die Datei\n" + path_ +
                           "\ngeschrieben werden. Zellwart versucht es alle zehn Minuten wieder.";
  MessageBox(owner, text.c_str(), kCaption, MB_OK | MB_ICONEXCLAMATION);
}
