/*
 * Update adds each reading's error, scaled by the gain guess and the time since the last reading,
 * to the duty. JudgeReach then tracks how long the duty has sat at one end with the power still
 * off target.
 */
#include "load/LoadController.h"

#include <algorithm>

LoadController::LoadController(double targetW, double gainGuessW)
    : targetW_(targetW), gainGuessW_(gainGuessW > 0 ? gainGuessW : kDefaultGainGuessW) {}

double LoadController::Update(double seconds, double powerW) {
  if (started_ && seconds <= lastSeconds_) return duty_;
  // The first reading only sets the clock: it tells the idle power, not how long it held.
  const double step = started_ ? std::min(seconds - lastSeconds_, kLongestStepS) : 0;
  started_ = true;
  lastSeconds_ = seconds;
  const double error = targetW_ - powerW;
  // For example, a 20 W target, a 14 W reading and a 2 s step add 6 / 15 × 2 / 20 = 0.04 to the
  // duty.
  duty_ = std::clamp(duty_ + error / gainGuessW_ * step / kTimeConstantS, 0.0, 1.0);
  JudgeReach(step, powerW);
  return duty_;
}

void LoadController::JudgeReach(double step, double powerW) {
  const double band = targetW_ * kTolerance;
  // Either counter drops to 0 as soon as its condition fails on a single reading.
  stuckLowS_ = duty_ <= 0 && powerW > targetW_ + band ? stuckLowS_ + step : 0;
  stuckHighS_ = duty_ >= 1 && powerW < targetW_ - band ? stuckHighS_ + step : 0;
  if (stuckLowS_ >= kUnreachableAfterS) {
    reach_ = Reach::BelowIdle;
  } else if (stuckHighS_ >= kUnreachableAfterS) {
    reach_ = Reach::AboveFull;
  } else if (stuckLowS_ == 0 && stuckHighS_ == 0) {
    reach_ = Reach::Holding;
  }
}
