/*
 * Joins ProgramDir with a fixed file name chosen by mode: Countdown has its own pair, and every
 * other mode shares the other pair.
 */
#include "log/LogPaths.h"

std::string LogFilePath(RunMode mode) {
  return ProgramDir + (mode == Countdown ? "countdwn.txt" : "dischrge.txt");
}

std::string BackupFilePath(RunMode mode) {
  return ProgramDir + (mode == Countdown ? "countdwn.bak" : "dischrge.bak");
}
