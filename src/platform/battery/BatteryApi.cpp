#include "platform/battery/BatteryApi.h"

#include <utility>

namespace {

std::optional<BatteryState>& Override() {
  static std::optional<BatteryState> state;
  return state;
}

}  // namespace

BatteryState GetBatteryState() {
  if (Override()) return *Override();
  return BatteryState{};
}

void SetBatteryOverride(std::optional<BatteryState> state) {
  Override() = std::move(state);
}
