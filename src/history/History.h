#pragma once

#include <functional>
#include <string>

#include "history/RunHistory.h"

// The program's one run history, like RunLog one per program.

// At start-up: the history of the database at path, which opens once the main window shows
// (RunHistory::Start) or is first needed. An earlier history is dropped without a word, as a
// power loss would. report tells the user of a failure; started is called once the history has
// started.
void OpenHistory(const std::string& path, RunHistory::Report report,
                 RunHistory::Started started = {});
// At the end of the program: a run still going on ends as quit.
void CloseHistory();
// The history, or null before start-up and after the end.
RunHistory* CurrentHistory();
