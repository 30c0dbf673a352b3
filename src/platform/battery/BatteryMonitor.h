#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/battery/BatteryState.h"
#include "platform/core/WinTypes.h"

class PowerSampler;
class QObject;
class UPowerSource;
class SysfsSource;

// The battery side of the platform context: the latest reading of the machine's battery (or a
// test's stand-in), and the window that hears about changes. Without a source started it
// knows no battery, so a test never sees the battery of the machine it runs on.
class BatteryMonitor {
 public:
  BatteryMonitor();
  ~BatteryMonitor();
  BatteryMonitor(const BatteryMonitor&) = delete;
  BatteryMonitor& operator=(const BatteryMonitor&) = delete;

  // Reads the machine's battery from now on: UPower while it answers, else the kernel's
  // power supply folder (a test's stand-in for it where given). When UPower leaves the bus,
  // the state is unknown at once, until the kernel's folder has been read; when it comes back,
  // it speaks for the battery again.
  void StartMachineSource(std::string powerSupplies = "/sys/class/power_supply");
  BatteryState State() const;
  void SetOverride(std::optional<BatteryState> state);
  void SetNotifyWindow(HWND window) { window_ = window; }
  // A source's new reading; the window hears of it when anything in it changed.
  void Report(const BatteryState& state);
  // While on, the kernel's power reading comes every second (off the GUI thread) and stands in
  // for the power of the other source. Only a started machine source reads it.
  void SetFastPower(bool on);

 private:
  void FromUPower(const BatteryState& state);
  void FallBackToSysfs();
  void Notify();
  void ReportFast(const BatteryState& state);
  BatteryState Merged() const;

  BatteryState reading_;
  std::optional<BatteryState> override_;
  HWND window_ = 0;
  std::unique_ptr<UPowerSource> upower_;
  std::unique_ptr<SysfsSource> sysfs_;
  std::string powerSupplies_;
  // The fast readings arrive on the sampler's thread and are handed to this object's thread.
  QObject* inbox_ = nullptr;
  std::unique_ptr<PowerSampler> sampler_;
  std::optional<double> fastPowerW_;
  std::int64_t fastReadAt_ = 0;
};
