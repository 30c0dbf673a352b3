#pragma once

#include <string>

#include "report/ReportFacts.h"

// A run that went on until the battery was empty, as an <svg> element: the remaining time shown
// in each of its minutes against the time that was really left (both in minutes), and the
// charge in percent on a scale of its own. Empty when no minute kept a remaining time.
std::string EmptyRunChart(const EmptyRunCurve& curve);
