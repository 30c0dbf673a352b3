#pragma once

#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <map>

#include "platform/battery/BatterySource.h"
#include "platform/battery/BatteryState.h"

class QDBusPendingCallWatcher;

// The battery as UPower on the system bus tells it: its display device (the machine's
// batteries as one), the batteries themselves for their design energy, cycles and voltage, and
// OnBattery for the mains. Kept current by the signals UPower sends; it never polls. When the
// bus or UPower is not there, it says so once through `unavailable`.
class UPowerSource : public QObject, public BatterySource {
  Q_OBJECT

 public:
  UPowerSource(std::function<void(const BatteryState&)> report, std::function<void()> unavailable);
  ~UPowerSource() override;

 private slots:
  void PropertiesChanged(const QDBusMessage& message);
  void DevicesChanged();

 private:
  void FetchProperties(const QString& path, const QString& interface, bool first);
  void FetchDevices();
  void Publish();
  void GiveUp();

  std::function<void(const BatteryState&)> report_;
  std::function<void()> unavailable_;
  QVariantMap upower_;
  QVariantMap display_;
  std::map<QString, QVariantMap> batteries_;
  bool gaveUp_ = false;
};
