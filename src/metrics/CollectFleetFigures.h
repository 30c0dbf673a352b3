#pragma once

#include <string>

#include "metrics/FleetFigures.h"
#include "platform/battery/BatteryState.h"

class HistoryStore;

// The figures of this copy: the runs of both logs in ProgramDir, the battery as read now, and
// where no battery answers, its wear from the history's latest daily sample. store may be null
// (no history).
FleetFigures CollectFleetFigures(HistoryStore* store, const BatteryState& battery,
                                 const std::string& version);
