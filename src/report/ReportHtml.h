#pragma once

#include <string>

#include "report/ReportFacts.h"

// The battery report as one HTML file that needs nothing else: its style and its charts (SVG)
// inside, no script, nothing fetched, a print style for A4. Each part is left out where the
// facts have nothing for it; every text from outside is escaped, figures are in German form.
std::string ReportHtml(const ReportFacts& facts);
