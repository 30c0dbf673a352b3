#include "platform/battery/BatteryMonitor.h"

#include <utility>

#include "platform/battery/SysfsSource.h"
#include "platform/battery/UPowerSource.h"

namespace {

bool SameFigures(const BatteryState& a, const BatteryState& b) {
  return a.Present == b.Present && a.OnMains == b.OnMains && a.Status == b.Status &&
         a.Percent == b.Percent && a.EnergyWh == b.EnergyWh && a.EnergyFullWh == b.EnergyFullWh &&
         a.EnergyDesignWh == b.EnergyDesignWh && a.PowerW == b.PowerW && a.VoltageV == b.VoltageV &&
         a.CycleCount == b.CycleCount && a.Warning == b.Warning;
}

}  // namespace

BatteryMonitor::BatteryMonitor(Notify notify) : notify_(std::move(notify)) {}
BatteryMonitor::~BatteryMonitor() = default;

void BatteryMonitor::StartMachineSource() {
  StartSource(
      [](BatterySource::Report report, BatterySource::Unavailable unavailable) {
        return std::make_unique<UPowerSource>(std::move(report), std::move(unavailable));
      },
      [](BatterySource::Report report, BatterySource::Unavailable) {
        return std::make_unique<SysfsSource>(std::move(report));
      });
}

void BatteryMonitor::StartSource(MakeSource first, MakeSource fallback) {
  if (source_ || retired_) return;
  fallback_ = std::move(fallback);
  source_ = first([this](const BatteryState& s) { Report(s); }, [this] { FallBack(); });
}

void BatteryMonitor::FallBack() {
  if (retired_ || !fallback_) return;
  retired_ = std::move(source_);
  source_ = fallback_([this](const BatteryState& s) { Report(s); }, [] {});
}

BatteryState BatteryMonitor::State() const {
  return override_ ? *override_ : reading_;
}

void BatteryMonitor::SetOverride(std::optional<BatteryState> state) {
  const BatteryState before = State();
  override_ = std::move(state);
  if (!SameFigures(before, State())) NotifyWindow();
}

void BatteryMonitor::Report(const BatteryState& state) {
  const bool changed = !SameFigures(reading_, state);
  reading_ = state;
  if (changed && !override_) NotifyWindow();
}

void BatteryMonitor::NotifyWindow() {
  if (window_ && notify_) notify_(window_);
}
