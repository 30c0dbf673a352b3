#pragma once

#include "platform/kernel/WinTypes.h"

// Adds "Bericht..." to the menu's pull-down "Log", after its last item, unless it is there: a
// program that has seen a battery or keeps a history has something to report, and one without
// either keeps its menu as it always was.
void AddReportItem(HMENU menuBar);
