#pragma once

#include <optional>
#include <string>
#include <vector>

#include "history/HistoryRecords.h"
#include "report/BatteryIdentity.h"

// The battery's health over the whole history as an <svg> element: the full energy as a share
// of the design energy on each day with a wear sample (the wear line), and the capacities that
// runs measured as dots on the same scale (against designWh). Empty without a sample that knows
// both energies.
std::string WearChart(const std::vector<WearSample>& wear,
                      const std::vector<MeasuredCapacity>& capacities,
                      std::optional<double> designWh);
