#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/battery/BatterySource.h"
#include "platform/battery/BatteryState.h"
#include "platform/battery/ChargeLimitRequest.h"
#include "platform/kernel/WinTypes.h"

class PowerSampler;
class QObject;

// The battery side of the platform context: the latest reading of the machine's battery (or a
// test's stand-in), and the window that hears about changes. Without a source started it
// knows no battery, so a test never sees the battery of the machine it runs on.
class BatteryMonitor {
 public:
  // Makes a source that reports to these functions.
  using MakeSource = std::function<std::unique_ptr<BatterySource>(BatterySource::Report,
                                                                  BatterySource::Unavailable)>;
  // Tells the window that the reading changed.
  using Notify = std::function<void(HWND window)>;

  explicit BatteryMonitor(Notify notify);
  ~BatteryMonitor();
  BatteryMonitor(const BatteryMonitor&) = delete;
  BatteryMonitor& operator=(const BatteryMonitor&) = delete;

  // Reads the machine's battery from now on: UPower while it answers, else the kernel's
  // power supply folder (a test's stand-in for it where given). When UPower leaves the bus,
  // the state is unknown at once, until the kernel's folder has been read; when it comes back,
  // it speaks for the battery again.
  void StartMachineSource(std::string powerSupplies = "/sys/class/power_supply");
  // Reads from the first source while it can read, else from the fallback. When the first says
  // it cannot read, its last reading is dropped at once (the state is unknown until the
  // fallback reports); once it reports again, the fallback goes.
  void StartSource(MakeSource first, MakeSource fallback);
  BatteryState State() const;
  void SetOverride(std::optional<BatteryState> state);
  void SetNotifyWindow(HWND window) { window_ = window; }
  // A source's new reading; the window hears of it when anything in it changed.
  void Report(const BatteryState& state);
  // While on, the kernel's power reading comes every second (off the GUI thread) and stands in
  // for the power of the other source. Only a started machine source reads it.
  void SetFastPower(bool on);
  // Sets the charge limit through the writer (the machine's unless a test gave one); once set,
  // the reading holds it until the source reads it again.
  void SetChargeLimit(const ChargeLimitRequest& request, ChargeLimitDone done);
  void SetLimitWriter(ChargeLimitWriter writer) { limitWriter_ = std::move(writer); }

 private:
  void LimitSet(const ChargeLimitRequest& request, const ChargeLimitOutcome& outcome);
  void FromFirst(const BatteryState& state);
  void FallBack();
  void NotifyWindow();
  void ReportFast(const BatteryState& state);
  BatteryState Merged() const;

  Notify notify_;
  BatteryState reading_;
  std::optional<BatteryState> override_;
  HWND window_ = 0;
  // The first source stays for as long as the monitor, since it may read again; the fallback
  // reads only while the first cannot.
  std::unique_ptr<BatterySource> first_;
  std::unique_ptr<BatterySource> fallback_;
  MakeSource makeFallback_;
  std::string powerSupplies_ = "/sys/class/power_supply";
  // The fast readings arrive on the sampler's thread and are handed to this object's thread.
  QObject* inbox_ = nullptr;
  std::unique_ptr<PowerSampler> sampler_;
  std::optional<double> fastPowerW_;
  std::int64_t fastReadAt_ = 0;
  ChargeLimitWriter limitWriter_;
  // Told of a limit's outcome only while this monitor lives.
  std::shared_ptr<BatteryMonitor*> self_ = std::make_shared<BatteryMonitor*>(this);
};
