#pragma once

#include <functional>
#include <optional>

// Where the export finds the battery's remaining time: the estimator hands it in as a source
// that answers in minutes, or with nothing while it has no estimate. Without a source the
// export has no remaining time.
using RemainingEstimateSource = std::function<std::optional<double>()>;

void SetRemainingEstimateSource(RemainingEstimateSource source);
std::optional<double> RemainingEstimateMinutes();
