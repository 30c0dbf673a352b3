#include "platform/battery/BatteryMonitor.h"

#include <utility>

#include "platform/battery/BatteryApi.h"
#include "platform/battery/SysfsSource.h"
#include "platform/battery/UPowerSource.h"
#include "platform/core/PlatformCore.h"

namespace {

bool SameFigures(const BatteryState& a, const BatteryState& b) {
  return a.Present == b.Present && a.OnMains == b.OnMains && a.Status == b.Status &&
         a.Percent == b.Percent && a.EnergyWh == b.EnergyWh && a.EnergyFullWh == b.EnergyFullWh &&
         a.EnergyDesignWh == b.EnergyDesignWh && a.PowerW == b.PowerW && a.VoltageV == b.VoltageV &&
         a.CycleCount == b.CycleCount && a.Warning == b.Warning;
}

}  // namespace

BatteryMonitor::BatteryMonitor() = default;
BatteryMonitor::~BatteryMonitor() = default;

void BatteryMonitor::StartMachineSource() {
  if (upower_ || sysfs_) return;
  upower_ = std::make_unique<UPowerSource>([this](const BatteryState& s) { Report(s); },
                                           [this] { FallBackToSysfs(); });
}

void BatteryMonitor::FallBackToSysfs() {
  // Called from within the UPower source's own answer; it goes once that answer is done.
  if (upower_) upower_.release()->deleteLater();
  sysfs_ = std::make_unique<SysfsSource>([this](const BatteryState& s) { Report(s); });
}

BatteryState BatteryMonitor::State() const {
  return override_ ? *override_ : reading_;
}

void BatteryMonitor::SetOverride(std::optional<BatteryState> state) {
  const BatteryState before = State();
  override_ = std::move(state);
  if (!SameFigures(before, State())) Notify();
}

void BatteryMonitor::Report(const BatteryState& state) {
  const bool changed = !SameFigures(reading_, state);
  reading_ = state;
  if (changed && !override_) Notify();
}

void BatteryMonitor::Notify() {
  if (window_)
    Platform::Current().Core().Post(window_, WM_POWERBROADCAST, PBT_APMPOWERSTATUSCHANGE, 0);
}
