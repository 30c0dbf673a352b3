#pragma once

#include <cstdint>

#include "platform/container/Object.h"

// The stopwatch of a run, in whole seconds of the calendar clock, less the time the machine
// slept: the kernel's count of time asleep, and the whole span that the system announced as a
// sleep (BeginSleep to EndSleep), whichever clock went on meanwhile. A run is active exactly
// while it runs.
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
  virtual std::int16_t IsRunning() const { return Running; }
  // The time from the start to now (running) or to the stop (stopped).
  virtual void GetElapsed(std::int16_t& hours, std::int16_t& minutes, std::int16_t& seconds);

  // The machine goes to sleep: until EndSleep the elapsed time stands where it is now, and a
  // Stop in between keeps it.
  void BeginSleep();
  void EndSleep();
  bool Sleeping() const { return InSleep; }
  // The time left out of the running or last run so far, in milliseconds.
  std::int64_t SleptMilliseconds() const;

 private:
  // The calendar time of now (or of the sleep's start while asleep) less the sleep so far.
  std::int32_t AwakeNow();

  std::int32_t StartTime = 0;
  std::int32_t StopTime = 0;
  std::int16_t Running = 0;
  std::int64_t AsleepAtStart = 0;   // the kernel's time asleep at the start
  std::int64_t AnnouncedSleep = 0;  // announced sleep beyond what the kernel counted
  bool InSleep = false;
  std::int64_t SleepStartTime = 0;
  std::int64_t SleepStartAsleep = 0;
  // The last reading, and the sleep left out at it.
  std::int32_t LastReading = 0;
  std::int64_t SleptAtLastReading = 0;
};
