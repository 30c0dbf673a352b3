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
struct UdevLibrary;

// The battery as the kernel's power supply folder tells it, for machines without UPower. The
// kernel's change events (a udev monitor in the event loop) each lead to a reading at once and
// another a moment later, because a supply's status follows its event with a delay. While the
// battery runs the machine, a poll keeps percent and power fresh on machines whose batteries
// send no events for them: on the program's own minute (Poll), so that the machine wakes once a
// minute for both, or by itself when nobody asked for a minute and a half; without a monitor it
// stands in for the events. Otherwise nothing wakes the program but an event. The readings are
// taken on one thread of the source's own, which sleeps until it is asked, so that an attribute
// whose driver is slow to answer never holds up the program; while one is under way, a further
// one waits for it.
class SysfsSource : public QObject, public BatterySource {
  Q_OBJECT

 public:
  // Reads the supplies in `folder` (the kernel's is /sys/class/power_supply).
  SysfsSource(std::string folder, std::function<void(const BatteryState&)> report);
  ~SysfsSource() override;

  // A fresh reading when the battery has to be polled for one.
  void Poll() override;

 private:
  void OpenMonitor();
  void EventArrived();
  void ReadNow();
  void Delivered(const BatteryState& state);
  // Shared with the reading thread, which may outlive the source.
  struct Shared;
  // The reading thread: waits for a request, reads and hands the reading to the source.
  static void Read(const std::shared_ptr<Shared>& shared, const std::string& folder);
  std::shared_ptr<Shared> shared_;
  bool reading_ = false;
  bool readAgain_ = false;

  std::string folder_;
  std::function<void(const BatteryState&)> report_;
  const UdevLibrary* udev_ = nullptr;  // opened with the first source
  udev* context_ = nullptr;
  udev_monitor* monitor_ = nullptr;
  QSocketNotifier* notifier_ = nullptr;
  QTimer* settle_ = nullptr;
  QTimer* poll_ = nullptr;
};
