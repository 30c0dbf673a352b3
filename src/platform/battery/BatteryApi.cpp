/*
 * Free functions over the BatteryMonitor held in ServiceSlot. Reading the state and setting an
 * override also work when no monitor is installed, through a static state. The other functions
 * call Get without that check.
 */
#include "platform/battery/BatteryApi.h"

#include <utility>

#include "platform/battery/BatteryMonitor.h"
#include "platform/kernel/ServiceSlot.h"

namespace {

// Code that runs without a platform context (a store tested on its own) still gets its
// stand-in state.
std::optional<BatteryState>& OverrideWithoutPlatform() {
  static std::optional<BatteryState> state;
  return state;
}

}  // namespace

BatteryState GetBatteryState() {
  if (!ServiceSlot<BatteryMonitor>::Installed())
    return OverrideWithoutPlatform().value_or(BatteryState{});
  return ServiceSlot<BatteryMonitor>::Get().State();
}

void SetBatteryOverride(std::optional<BatteryState> state) {
  if (!ServiceSlot<BatteryMonitor>::Installed()) {
    // The value is kept here until changed; a monitor installed later does not receive it.
    OverrideWithoutPlatform() = std::move(state);
    return;
  }
  ServiceSlot<BatteryMonitor>::Get().SetOverride(std::move(state));
}

void StartBatterySource() {
  ServiceSlot<BatteryMonitor>::Get().StartMachineSource();
}

void SetBatteryNotifyWindow(HWND window) {
  ServiceSlot<BatteryMonitor>::Get().SetNotifyWindow(window);
}

void SetFastPowerReadings(bool on) {
  ServiceSlot<BatteryMonitor>::Get().SetFastPower(on);
}

void SetChargeLimit(const ChargeLimitRequest& request, ChargeLimitDone done) {
  ServiceSlot<BatteryMonitor>::Get().SetChargeLimit(request, std::move(done));
}

void SetChargeLimitWriter(ChargeLimitWriter writer) {
  ServiceSlot<BatteryMonitor>::Get().SetLimitWriter(std::move(writer));
}
