#pragma once

#include <cstdint>

#include "platform/container/Object.h"

inline constexpr int PointClass = 258;

// One point of the chart: the day number of a log entry and its minutes.
class TPoint : public Object {
 public:
  TPoint(std::int32_t x, std::int16_t y) : X(x), Y(y) {}

  int IsA() const override { return PointClass; }
  const char* NameOf() const override { return "TPoint"; }
  unsigned HashValue() const override { return 0; }
  bool IsEqual(const Object&) const override { return false; }
  void PrintOn(std::ostream&) const override {}

  // Days since 1 January 1994; 32 bits, so that every year of a log has its day.
  const std::int32_t X;
  const std::int16_t Y;
};
