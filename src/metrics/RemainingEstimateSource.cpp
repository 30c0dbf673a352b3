/*
 * Keeps one process-wide source, created on first use; a new one replaces the old, and while none
 * is set the answer is empty.
 */
#include "metrics/RemainingEstimateSource.h"

#include <utility>

namespace {

RemainingEstimateSource& Source() {
  static RemainingEstimateSource source;
  return source;
}

}  // namespace

void SetRemainingEstimateSource(RemainingEstimateSource source) {
  Source() = std::move(source);
}

std::optional<double> RemainingEstimateMinutes() {
  return Source() ? Source()() : std::nullopt;
}
