#pragma once

#include <cstdint>
#include <string>

#include "platform/battery/BatteryState.h"
#include "platform/machine/MachineName.h"
#include "report/BatteryIdentity.h"
#include "runs/ExportRuns.h"

class HistoryStore;

// The battery's identity as far as a reading of it tells (its energies and cycles), with the
// machine's name as its firmware tells it; the rest stays empty.
BatteryIdentity IdentityOf(const BatteryState& battery, const MachineName& machine);

// Writes the report of the logs in the program folder and the history (none without a store)
// at calendar second `now` to path, replacing the file as a whole or not at all. The result
// says, as an export's does, whether it was written and whether without the history.
ExportResult WriteReport(const std::string& path, HistoryStore* store, std::int64_t now,
                         const BatteryIdentity& battery, int targetW);
