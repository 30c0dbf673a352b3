#pragma once

#include <cstdint>

#include "log/LogDate.h"
#include "platform/container/Array.h"

inline constexpr int PerformanceArrayClass = 261;

// The in-memory run log: TPerformanceRecord entries in the order they were added.
class TPerformanceArray : public Array {
 public:
  TPerformanceArray(int upper, int lower = 0, int delta = 0) : Array(upper, lower, delta) {}

  int IsA() const override { return PerformanceArrayClass; }
  const char* NameOf() const override { return "TPerformanceArray"; }
  unsigned HashValue() const override { return 0; }
  bool IsEqual(const Object&) const override { return false; }
  void PrintOn(std::ostream&) const override {}

  // The minutes and date of the entry at index, which must lie within the log.
  virtual void GetRecord(int index, std::int16_t& minutes, LogDate& date) const;
};
