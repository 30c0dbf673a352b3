#include "platform/battery/BatteryMonitor.h"

#include <QObject>
#include <algorithm>
#include <utility>

#include "platform/battery/BatteryApi.h"
#include "platform/battery/CheckedFigures.h"
#include "platform/battery/PowerSampler.h"
#include "platform/battery/SysfsSource.h"
#include "platform/battery/UPowerSource.h"
#include "platform/core/PlatformCore.h"
#include "platform/core/TimeApi.h"

namespace {

bool SameFigures(const BatteryState& a, const BatteryState& b) {
  return a.Present == b.Present && a.OnMains == b.OnMains && a.Status == b.Status &&
         a.Percent == b.Percent && a.EnergyWh == b.EnergyWh && a.EnergyFullWh == b.EnergyFullWh &&
         a.EnergyDesignWh == b.EnergyDesignWh && a.PowerW == b.PowerW && a.VoltageV == b.VoltageV &&
         a.CycleCount == b.CycleCount && a.Warning == b.Warning;
}

}  // namespace

BatteryMonitor::BatteryMonitor() = default;

BatteryMonitor::~BatteryMonitor() {
  sampler_.reset();
  delete inbox_;
}

void BatteryMonitor::StartMachineSource(std::string powerSupplies) {
  if (upower_) return;
  powerSupplies_ = std::move(powerSupplies);
  // The UPower source stays, watching for UPower to come (back) on the bus.
  upower_ = std::make_unique<UPowerSource>([this](const BatteryState& s) { FromUPower(s); },
                                           [this] { FallBackToSysfs(); });
}

void BatteryMonitor::FromUPower(const BatteryState& state) {
  // UPower answers (again): the kernel's folder is read no more.
  sysfs_.reset();
  Report(state);
}

void BatteryMonitor::FallBackToSysfs() {
  // UPower's last figures must not pass for the battery's state: it is unknown until the
  // kernel's folder has been read.
  BatteryState unknown;
  unknown.ReadAt = CurrentTime();
  Report(unknown);
  if (!sysfs_)
    sysfs_ =
        std::make_unique<SysfsSource>(powerSupplies_, [this](const BatteryState& s) { Report(s); });
}

BatteryState BatteryMonitor::State() const {
  return override_ ? *override_ : Merged();
}

BatteryState BatteryMonitor::Merged() const {
  BatteryState state = reading_;
  if (sampler_ && fastPowerW_ && state.Present) {
    state.PowerW = fastPowerW_;
    state.ReadAt = std::max(state.ReadAt, fastReadAt_);
  }
  return state;
}

void BatteryMonitor::SetFastPower(bool on) {
  if (!on) {
    sampler_.reset();
    fastPowerW_.reset();
    return;
  }
  if (sampler_ || !upower_) return;
  if (!inbox_) inbox_ = new QObject();
  sampler_ = std::make_unique<PowerSampler>(
      powerSupplies_, [inbox = inbox_, this](const BatteryState& state) {
        QMetaObject::invokeMethod(
            inbox, [this, state] { ReportFast(state); }, Qt::QueuedConnection);
      });
}

void BatteryMonitor::ReportFast(const BatteryState& state) {
  // A reading queued before the sampler ended is late; one without a battery power leaves the
  // other source's power in force (a machine whose kernel reports none through these files).
  if (!sampler_ || !state.Present || !state.PowerW) return;
  const BatteryState before = Merged();
  fastPowerW_ = state.PowerW;
  fastReadAt_ = state.ReadAt;
  if (!override_ && !SameFigures(before, Merged())) Notify();
}

void BatteryMonitor::SetOverride(std::optional<BatteryState> state) {
  const BatteryState before = State();
  override_ = state ? std::optional<BatteryState>(CheckedFigures(*state)) : std::nullopt;
  if (!SameFigures(before, State())) Notify();
}

void BatteryMonitor::Report(const BatteryState& reported) {
  const BatteryState state = CheckedFigures(reported);
  const BatteryState before = Merged();
  reading_ = state;
  const bool changed = !SameFigures(before, Merged());
  if (changed && !override_) Notify();
}

void BatteryMonitor::Notify() {
  if (window_)
    Platform::Current().Core().Post(window_, WM_POWERBROADCAST, PBT_APMPOWERSTATUSCHANGE, 0);
}
