#pragma once

#include <string>

#include "state/ProgramState.h"

// The full paths of a mode's log file and its backup in the program folder.
std::string LogFilePath(RunMode mode);
std::string BackupFilePath(RunMode mode);
