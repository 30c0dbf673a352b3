#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/ProgramFixture.h"

// The program with its main window up, ready for runs: helpers to start runs, move the clock by
// minutes and read what the user sees of a run (clock caption, menu, toolbar).
class RunFixture : public ProgramFixture {
 public:
  using ProgramFixture::ProgramFixture;
  // A log of three stored entries, from 1, 5 and 10 December 2026.
  static constexpr const char* kThreeEntries =
      "3\r\n100\r\n01.12.126\r\n101\r\n05.12.126\r\n103\r\n10.12.126\r\n";
  // The same three entries as RunLogEntries() gives them.
  static std::vector<std::string> ThreeStored();
  // The file of a minute record over those three entries: the running entry of these minutes,
  // written today (16.12.2026).
  static std::string ThreeEntriesAnd(int minutes);

 protected:
  // Starts the program in this mode, with the given countdown log and discharge log (none when
  // empty).
  void StartIn(RunMode mode, const std::string& countdownLog = "",
               const std::string& dischargeLog = "");
  // Starts a run (command 121) and remembers when, for AdvanceTo.
  void StartRun();
  // Moves the clock second by second until the run has lasted this long.
  void AdvanceTo(int minutes, int seconds = 0);
  // Moves the clock there at once: the ticks missed on the way merge into one.
  void JumpTo(int minutes, int seconds = 0);

  // The clock window's caption, or "(none)" without a clock window.
  std::string ClockText() const;
  UINT MenuState(UINT command) const;
  bool ToolEnabled(int command) const;
  // The messages asked since the last call, as "caption|text|style" lines.
  std::string AskedBoxes();

  // Every sign of an active run (stopwatch, clock window, menu, toolbar) agrees.
  ::testing::AssertionResult IsRunning() const;
  ::testing::AssertionResult IsIdle() const;

 private:
  std::int64_t runStart_ = 0;
  size_t boxesTaken_ = 0;
};
