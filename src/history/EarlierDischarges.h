#pragma once

#include "estimate/DischargeProfile.h"

class HistoryStore;

// The latest runs of both modes in the history as rates by charge level, for the remaining time:
// those of the current battery.
DischargeProfile EarlierDischarges(HistoryStore& store, int mostRuns = 20);
