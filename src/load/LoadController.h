#pragma once

#include <cstdint>

// Holds the battery's discharge power at a target by setting how busy the worker threads are:
// a duty between 0 (idle) and 1 (every core busy all the time). An integral controller over the
// power readings, with the duty kept inside its range so it never winds up; where the range is
// not enough for longer than a minute, it says which way the target cannot be reached. Time
// comes in with every reading, in seconds.
class LoadController {
 public:
  enum class Reach : std::int8_t {
    Holding,    // the target lies within what the machine can draw
    BelowIdle,  // even idle, the machine draws more than the target
    AboveFull,  // every core busy is still less than the target
  };

  // gainGuessW: the power that all cores busy add to idle, as a first guess; the loop settles
  // for any real gain within a factor of four of it.
  explicit LoadController(double targetW, double gainGuessW = kDefaultGainGuessW);

  // A new power reading taken at `seconds`; a reading no newer than the last one is ignored.
  // Returns the duty to run from now on.
  double Update(double seconds, double powerW);

  double Duty() const { return duty_; }
  double TargetW() const { return targetW_; }
  Reach Reachable() const { return reach_; }

  static constexpr double kDefaultGainGuessW = 15.0;
  // How fast the loop closes, for a real gain equal to the guess.
  static constexpr double kTimeConstantS = 20.0;
  // A gap longer than this (a sleep, a stalled source) counts only this long.
  static constexpr double kLongestStepS = 5.0;
  // How long the duty must sit at an end, with the power off target, before it counts as
  // unreachable.
  static constexpr double kUnreachableAfterS = 60.0;
  // Off target means further off than this share of the target.
  static constexpr double kTolerance = 0.05;

 private:
  void JudgeReach(double step, double powerW);

  double targetW_;
  double gainGuessW_;
  double duty_ = 0;
  bool started_ = false;
  double lastSeconds_ = 0;
  double stuckLowS_ = 0;
  double stuckHighS_ = 0;
  Reach reach_ = Reach::Holding;
};
