#pragma once

#include <cstdint>

#include "platform/container/Array.h"

inline constexpr int PointArrayClass = 259;

// The points of one chart window, in log order.
class TPointArray : public Array {
 public:
  TPointArray(int upper, int lower = 0, int delta = 0) : Array(upper, lower, delta) {}

  int IsA() const override { return PointArrayClass; }
  const char* NameOf() const override { return "TPointArray"; }
  unsigned HashValue() const override { return 0; }
  bool IsEqual(const Object&) const override { return false; }
  void PrintOn(std::ostream&) const override {}

  // The day number and minutes of the point at index, which must lie within the array.
  virtual void GetPoint(int index, std::int32_t& x, std::int16_t& y) const;
};
