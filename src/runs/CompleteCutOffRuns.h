#pragma once

class RunHistory;

// As the history starts, after it has ended the runs left unfinished as cut off: a run whose
// last minute reached its log but not the history (the power went between the two) takes its
// minutes from the log. Only the logs of modes with such runs are read.
void CompleteCutOffRuns(RunHistory& history);
