#pragma once

#include <cstddef>
#include <cstdint>

#include "log/LogDate.h"
#include "platform/container/Object.h"

inline constexpr int PerformanceRecordClass = 260;

// One entry of the run log: how many minutes a run lasted and on which day. An entry is never
// changed after it is made.
class TPerformanceRecord : public Object {
 public:
  TPerformanceRecord(std::int16_t minutes, LogDate date);

  int IsA() const override { return PerformanceRecordClass; }
  const char* NameOf() const override { return "TPerformanceRecord"; }
  unsigned HashValue() const override { return 0; }
  // Entries are never looked up by value, so none equals another.
  bool IsEqual(const Object&) const override { return false; }
  void PrintOn(std::ostream&) const override {}

  // Entries come from a pool of their own: a log loads and is emptied as a whole, and the
  // general allocator made up most of a large log's load time.
  static void* operator new(std::size_t size);
  static void operator delete(void* block, std::size_t size);

  const std::int16_t Minutes;
  const LogDate Date;
};
