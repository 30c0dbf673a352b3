#pragma once

#include <string>
#include <string_view>

#include "metrics/FleetFigures.h"

// The figures in the OpenMetrics text format, as node_exporter's textfile collector reads it:
// every metric a gauge with its HELP and TYPE (and UNIT where its name ends in one), no
// timestamps, ending in "# EOF". A figure that is not known has no sample.
std::string OpenMetricsText(const FleetFigures& figures);

// A label's value as it stands between the quotes: backslash, double quote and line feed
// escaped, and each byte that is not part of valid UTF-8 replaced by U+FFFD.
std::string EscapeLabelValue(std::string_view value);
