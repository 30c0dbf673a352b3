/*
 * Connects data collection with output. IdentityOf takes machine and battery facts from what was
 * read now. WriteReport gathers the report facts, renders them with ReportHtml and writes the file
 * in one atomic step, and also reports whether the history could be read.
 */
#include "report/WriteReport.h"

#include "platform/file/AtomicFile.h"
#include "report/CollectReportFacts.h"
#include "report/ReportHtml.h"

BatteryIdentity IdentityOf(const BatteryState& battery, const MachineName& machine) {
  BatteryIdentity identity;
  identity.MachineVendor = machine.Vendor;
  identity.MachineModel = machine.Model;
  // Without a battery present, only the machine's vendor and model are filled in.
  if (!battery.Present) return identity;
  identity.CycleCount = battery.CycleCount;
  identity.EnergyFullWh = battery.EnergyFullWh;
  identity.EnergyDesignWh = battery.EnergyDesignWh;
  return identity;
}

ExportResult WriteReport(const std::string& path, HistoryStore* store, std::int64_t now,
                         const BatteryIdentity& battery, int targetW) {
  const CollectedFacts collected = CollectReportFacts(store, now, battery, targetW);
  ExportResult result;
  result.WithoutHistory = collected.WithoutHistory;
  result.HistoryError = collected.HistoryError;
  // Written reflects only whether the file write succeeded; an unread history still produces a
  // file.
  result.Written = WriteFileAtomically(path, ReportHtml(collected.Facts)).Ok();
  return result;
}
