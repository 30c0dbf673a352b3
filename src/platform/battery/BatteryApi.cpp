#include "platform/battery/BatteryApi.h"

#include <utility>

#include "platform/battery/BatteryMonitor.h"
#include "platform/core/PlatformCore.h"

namespace {

// Code that runs without a platform context (a store tested on its own) still gets its
// stand-in state.
std::optional<BatteryState>& OverrideWithoutPlatform() {
  static std::optional<BatteryState> state;
  return state;
}

}  // namespace

BatteryState GetBatteryState() {
  if (!Platform::Exists()) return OverrideWithoutPlatform().value_or(BatteryState{});
  return Platform::Current().Core().Battery().State();
}

void SetBatteryOverride(std::optional<BatteryState> state) {
  if (!Platform::Exists()) {
    OverrideWithoutPlatform() = std::move(state);
    return;
  }
  Platform::Current().Core().Battery().SetOverride(std::move(state));
}

void StartBatterySource() {
  Platform::Current().Core().Battery().StartMachineSource();
}

void SetBatteryNotifyWindow(HWND window) {
  Platform::Current().Core().Battery().SetNotifyWindow(window);
}

void SetFastPowerReadings(bool on) {
  Platform::Current().Core().Battery().SetFastPower(on);
}
