/*
 * The non-manual Clock: IsManual always answers false, and seconds, today's date, milliseconds and
 * time asleep come from its overrides.
 */
#pragma once

#include "platform/core/Clock.h"

class RealClock final : public Clock {
 public:
  std::int64_t Seconds() const override;
  Date Today() const override;
  std::int64_t Milliseconds() const override;
  std::int64_t AsleepMilliseconds() const override;
  bool IsManual() const override { return false; }
};
