#pragma once

#include <string>

#include "history/RunHistory.h"

// The program's one run history, like RunLog one per program.

// At start-up: follows the database at path, ends runs left unfinished as cut off and takes the
// day's wear sample. An earlier history is dropped without a word, as a power loss would.
// report tells the user of a failure.
void OpenHistory(const std::string& path, RunHistory::Report report);
// At the end of the program: a run still going on ends as quit.
void CloseHistory();
// The history, or null before start-up and after the end.
RunHistory* CurrentHistory();
