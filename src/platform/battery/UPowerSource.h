#pragma once

#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <map>
#include <string>

#include "platform/battery/BatterySource.h"
#include "platform/battery/BatteryState.h"

class QDBusPendingCallWatcher;

// The battery as UPower on the system bus tells it: its display device (the machine's
// batteries as one), the batteries themselves for their design energy, cycles and voltage, and
// OnBattery for the mains. Kept current by the signals UPower sends; it never polls. When the
// bus or UPower is not there, or UPower leaves the bus, it says so through `unavailable`, and
// reports nothing until UPower is back on the bus and has answered again.
class UPowerSource : public QObject, public BatterySource {
  Q_OBJECT

 public:
  // Where UPower offers no charge limit, the battery's limit is read from the kernel's power
  // supply folder (none read when empty).
  UPowerSource(std::function<void(const BatteryState&)> report, std::function<void()> unavailable,
               std::string powerSupplies = {});
  ~UPowerSource() override;
  void LimitChanged() override { kernelLimitReadAt_ = 0; }

 private slots:
  void PropertiesChanged(const QDBusMessage& message);
  void DevicesChanged();
  void Left();
  void Came();

 private:
  void FetchAll();
  void Forget();
  void FetchProperties(const QString& path, const QString& interface, bool first);
  void FetchDevices();
  void Publish();
  void GiveUp();

  std::function<void(const BatteryState&)> report_;
  std::function<void()> unavailable_;
  std::string powerSupplies_;
  // The kernel's limit, read again at most once a minute or for another battery.
  ChargeLimit kernelLimit_;
  std::int64_t kernelLimitReadAt_ = 0;
  QVariantMap upower_;
  QVariantMap display_;
  std::map<QString, QVariantMap> batteries_;
  // Whether UPower answers: from the daemon's first answer until it leaves the bus.
  bool answering_ = false;
  // Whether `unavailable` has been told since UPower last answered.
  bool gaveUp_ = false;
  // Counts UPower's comings and goings; an answer of an earlier one is stale.
  unsigned generation_ = 0;
};
