#pragma once

#include <string>

#include "platform/core/WinTypes.h"

// The folder that is current, ending in '/': the program folder of the logs.
std::string StartFolder();

// Set when the start found another copy working in the current folder and brought that copy's
// main window forward: the program then ends without a word.
extern bool RunningCopyShown;

// Sets up the application state: program folder, settings, mode, run log, random numbers, and
// the log of the start mode (or its backup). False, after telling the user, when another copy of
// the program works in the current folder; the program must then end.
bool InitProgramState();

// The program: start-up, the message loop of the main window, and the end. Returns the exit code.
int ProgramMain(HINSTANCE instance, HINSTANCE prevInstance, const char* cmdLine, int cmdShow);
