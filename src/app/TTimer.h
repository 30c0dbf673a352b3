#pragma once

#include <cstdint>

#include "platform/container/Object.h"

// The stopwatch of a run, in whole seconds of the calendar clock. A run is active exactly while
// it runs.
class TTimer : public Object {
 public:
  TTimer() = default;

  int IsA() const override { return 257; }
  const char* NameOf() const override { return "TTimer"; }
  unsigned HashValue() const override { return 0; }
  bool IsEqual(const Object&) const override { return false; }
  void PrintOn(std::ostream&) const override {}

  virtual void Start();
  virtual void Stop();
  virtual std::int16_t IsRunning() const { return running_; }
  // The time from the start to now (running) or to the stop (stopped).
  virtual void GetElapsed(std::int16_t& hours, std::int16_t& minutes, std::int16_t& seconds);

 private:
  std::int32_t startTime_ = 0;
  std::int32_t stopTime_ = 0;
  std::int16_t running_ = 0;
};
