#pragma once

#include <string>

#include "platform/battery/BatteryState.h"

class HistoryStore;

// Writes this copy's figures (see CollectFleetFigures) in the OpenMetrics text format to the
// file, replacing it as a whole or not at all, so that a collector never reads half of it.
// False when the file cannot be written.
bool ExportMetrics(const std::string& path, HistoryStore* store, const BatteryState& battery);

// The file that the running program keeps up to date, key MetricsFile of section "Export";
// empty for none.
std::string MetricsFileSetting();
