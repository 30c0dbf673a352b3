#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <string>

#include "platform/battery/BatterySource.h"
#include "platform/battery/BatteryState.h"

class QSocketNotifier;
class QTimer;
struct udev;
struct udev_monitor;

// The battery as the kernel's power supply folder tells it, for machines without UPower. The
// kernel's change events (a udev monitor in the event loop) each lead to a reading at once and
// another a moment later, because a supply's status follows its event with a delay. While the
// battery runs the machine, a poll a minute after the last event keeps percent and power fresh
// on machines whose batteries send no events for them; it stands in for the events when the
// monitor cannot be had. Otherwise nothing wakes the program but an event. Each reading is taken
// on a thread of its own, so that an attribute whose driver is slow to answer never holds up the
// program; while one is under way, a further one waits for it.
class SysfsSource : public QObject, public BatterySource {
  Q_OBJECT

 public:
  // Reads the supplies in `folder` (the kernel's is /sys/class/power_supply).
  SysfsSource(std::string folder, std::function<void(const BatteryState&)> report);
  ~SysfsSource() override;

 private:
  void OpenMonitor();
  void EventArrived();
  void ReadNow();
  void Delivered(const BatteryState& state);

  // Shared with the reading threads, which may outlive the source.
  struct Shared;
  std::shared_ptr<Shared> shared_;
  bool reading_ = false;
  bool readAgain_ = false;

  std::string folder_;
  std::function<void(const BatteryState&)> report_;
  udev* udev_ = nullptr;
  udev_monitor* monitor_ = nullptr;
  QSocketNotifier* notifier_ = nullptr;
  QTimer* settle_ = nullptr;
  QTimer* poll_ = nullptr;
};
