/*
 * Keeps the latest battery reading from a first source or its fallback, merges in a faster power
 * reading while a sampler runs, and lets an override hide both. Each change compares the figures
 * before and after. It calls notify with the window only when they differ and no override hides
 * them.
 */
#include "platform/battery/BatteryMonitor.h"

#include <QObject>
#include <algorithm>
#include <utility>

#include "platform/battery/CheckedFigures.h"
#include "platform/battery/PowerSampler.h"
#include "platform/battery/SysfsSource.h"
#include "platform/battery/UPowerSource.h"
#include "platform/battery/WriteChargeLimit.h"
#include "platform/kernel/TimeApi.h"

namespace {

// ReadAt is left out, so a reading whose figures match the last one and is only newer tells the
// window nothing.
bool SameFigures(const BatteryState& a, const BatteryState& b) {
  return a.Present == b.Present && a.OnMains == b.OnMains && a.Status == b.Status &&
         a.Percent == b.Percent && a.EnergyWh == b.EnergyWh && a.EnergyFullWh == b.EnergyFullWh &&
         a.EnergyDesignWh == b.EnergyDesignWh && a.PowerW == b.PowerW && a.VoltageV == b.VoltageV &&
         a.CycleCount == b.CycleCount && a.Warning == b.Warning && a.Identity == b.Identity &&
         a.Limit == b.Limit;
}

}  // namespace

BatteryMonitor::BatteryMonitor(Notify notify) : notify_(std::move(notify)) {}

BatteryMonitor::~BatteryMonitor() {
  // The sampler's thread is joined first, so nothing can queue a call onto inbox_ after it is
  // deleted.
  sampler_.reset();
  delete inbox_;
}

void BatteryMonitor::StartMachineSource(std::string powerSupplies) {
  if (first_) return;
  powerSupplies_ = std::move(powerSupplies);
  StartSource(
      [folder = powerSupplies_](BatterySource::Report report,
                                BatterySource::Unavailable unavailable) {
        return std::make_unique<UPowerSource>(std::move(report), std::move(unavailable), folder);
      },
      [folder = powerSupplies_](BatterySource::Report report, BatterySource::Unavailable) {
        return std::make_unique<SysfsSource>(folder, std::move(report));
      });
}

void BatteryMonitor::StartSource(MakeSource first, MakeSource fallback) {
  if (first_) return;
  makeFallback_ = std::move(fallback);
  first_ = first([this](const BatteryState& s) { FromFirst(s); }, [this] { FallBack(); });
}

void BatteryMonitor::FromFirst(const BatteryState& state) {
  // The first source reads (again): the fallback is needed no more.
  fallback_.reset();
  Report(state);
}

void BatteryMonitor::FallBack() {
  // The first source's last figures must not pass for the battery's state: it is unknown until
  // the fallback has read.
  BatteryState unknown;
  // The reading has no figures but a new ReadAt; unless the last reading was already unknown, the
  // figures differ and the window is told.
  unknown.ReadAt = CurrentTime();
  Report(unknown);
  // A fallback that is already running is kept, so repeated reports of unavailability do not build
  // it again.
  if (!fallback_ && makeFallback_)
    fallback_ = makeFallback_([this](const BatteryState& s) { Report(s); }, [] {});
}

BatteryState BatteryMonitor::State() const {
  return override_ ? *override_ : Merged();
}

BatteryState BatteryMonitor::Merged() const {
  BatteryState state = reading_;
  // Fast power counts only while a sampler runs, it has read a power, and the reading has a
  // battery; ReadAt becomes the later of the two times.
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
  if (sampler_ || !first_) return;
  // The inbox is made once, on the thread that turns fast readings on, and queued calls to it run
  // on that thread; it lives until the destructor.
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
  if (!override_ && !SameFigures(before, Merged())) NotifyWindow();
}

void BatteryMonitor::SetOverride(std::optional<BatteryState> state) {
  const BatteryState before = State();
  // An override is checked like any reading, so a test cannot show a figure that CheckedFigures
  // would drop.
  override_ = state ? std::optional<BatteryState>(CheckedFigures(*state)) : std::nullopt;
  if (!SameFigures(before, State())) NotifyWindow();
}

void BatteryMonitor::Report(const BatteryState& reported) {
  const BatteryState state = CheckedFigures(reported);
  const BatteryState before = Merged();
  reading_ = state;
  const bool changed = !SameFigures(before, Merged());
  if (changed && !override_) NotifyWindow();
}

void BatteryMonitor::SetChargeLimit(const ChargeLimitRequest& request, ChargeLimitDone done) {
  // The weak pointer lets a writer that calls back after the monitor is destroyed still reach done
  // without touching the monitor.
  auto finished = [self = std::weak_ptr<BatteryMonitor*>(self_), request,
                   done = std::move(done)](const ChargeLimitOutcome& outcome) {
    if (auto monitor = self.lock()) (*monitor)->LimitSet(request, outcome);
    done(outcome);
  };
  if (limitWriter_) {
    limitWriter_(request, std::move(finished));
  } else {
    WriteChargeLimit(request, std::move(finished));
  }
}

void BatteryMonitor::LimitSet(const ChargeLimitRequest& request,
                              const ChargeLimitOutcome& outcome) {
  // Only a limit that was set, on the battery the current reading names, is written into the
  // reading; done is called either way.
  if (!outcome.Done || !reading_.Present || reading_.Limit.Battery != request.Battery.Battery) {
    return;
  }
  if (first_) first_->LimitChanged();
  const BatteryState before = Merged();
  ChargeLimit& limit = reading_.Limit;
  if (limit.Control == ChargeLimitControl::UPower) {
    limit.Enabled = request.On;
  } else {
    limit.StartPercent = outcome.StartPercent;
    limit.EndPercent = outcome.EndPercent;
    // An end read back as 80 enables the limit; an end of 100, or an empty one, leaves it off.
    limit.Enabled = limit.EndPercent && *limit.EndPercent < 100;
  }
  if (!override_ && !SameFigures(before, Merged())) NotifyWindow();
}

void BatteryMonitor::NotifyWindow() {
  if (window_ && notify_) notify_(window_);
}
