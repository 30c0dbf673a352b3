#pragma once

// How a run ended, as the history keeps it.
enum class RunEnd {
  Stopped,    // by the user, a mode switch, or a log file that could not be written
  MainsBack,  // stopped by the program when the mains came back
  Quit,       // the program was closed during the run
  CutOff,     // found unfinished at the next start: the power went or the program was killed
};
