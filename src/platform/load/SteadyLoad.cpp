/*
 * Keeps the clamped duty and, without the manual clock, drives lazily made workers.
 */
#include "platform/load/SteadyLoad.h"

#include <algorithm>

void SteadyLoad::Set(double duty) {
  duty_ = std::clamp(duty, 0.0, 1.0);
  if (manualClock_) return;
  if (!workers_) workers_ = std::make_unique<LoadWorkers>();
  workers_->SetDuty(duty_);
}
