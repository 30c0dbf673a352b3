/*
 * Maps each RunEnd to its written name; a value outside the enum falls back to "stopped".
 */
#include "history/RunEndName.h"

const char* RunEndName(RunEnd how) {
  switch (how) {
    case RunEnd::Stopped:
      return "stopped";
    case RunEnd::MainsBack:
      return "mains_back";
    case RunEnd::Quit:
      return "quit";
    case RunEnd::CutOff:
      return "cut_off";
  }
  return "stopped";
}
