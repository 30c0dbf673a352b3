#pragma once

#include <cstdint>

// What the estimator shows: nothing (no battery, full, held at a charge limit), "being worked
// out" (just unplugged, woken, or the readings jumped), or the minutes to empty or to full.
enum class EstimateKind : std::int8_t { None, Settling, ToEmpty, ToFull };

struct RemainingEstimate {
  EstimateKind Kind = EstimateKind::None;
  int Minutes = 0;  // 1 to 1440 for ToEmpty and ToFull, else 0

  bool Known() const { return Kind == EstimateKind::ToEmpty || Kind == EstimateKind::ToFull; }
  bool operator==(const RemainingEstimate&) const = default;
};
