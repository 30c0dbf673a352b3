/*
 * Keeps a BatteryState from UPower on the system bus. The constructor subscribes to property
 * changes of every UPower object and to device additions and removals, watches UPower come and go,
 * and starts FetchAll. Asynchronous GetAll and EnumerateDevices answers fill three kinds of maps:
 * the daemon's, the display device's and one per battery. Each answer or change ends in Publish,
 * which builds the state with UPowerState and hands it to report. generation_ drops stale answers,
 * answering_ holds reports back until the daemon has answered, and gaveUp_ makes unavailable fire
 * once per absence.
 */
#include "platform/battery/UPowerSource.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QList>

#include "platform/battery/ReadChargeLimit.h"
#include "platform/battery/UPowerState.h"
#include "platform/kernel/TimeApi.h"

namespace {

QDBusConnection Bus() {
  return QDBusConnection::systemBus();
}

const QString kService = QStringLiteral("org.freedesktop.UPower");
const QString kPath = QStringLiteral("/org/freedesktop/UPower");
const QString kDevice = QStringLiteral("org.freedesktop.UPower.Device");
const QString kDisplay = QStringLiteral("/org/freedesktop/UPower/devices/DisplayDevice");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

}  // namespace

UPowerSource::UPowerSource(std::function<void(const BatteryState&)> report,
                           std::function<void()> unavailable, std::string powerSupplies)
    : report_(std::move(report)),
      unavailable_(std::move(unavailable)),
      powerSupplies_(std::move(powerSupplies)) {
  QDBusConnection bus = Bus();
  // Without a connected bus, no signal is subscribed and nothing is fetched, so the owner only
  // ever hears unavailable.
  if (!bus.isConnected()) {
    // Told from the event loop, so that the owner is not changed inside its own call.
    QMetaObject::invokeMethod(
        this, [this] { GiveUp(); }, Qt::QueuedConnection);
    return;
  }
  // One match for every object of UPower: the daemon, the display device and each battery.
  bus.connect(kService, QString(), kProperties, QStringLiteral("PropertiesChanged"), this,
              SLOT(PropertiesChanged(QDBusMessage)));
  bus.connect(kService, kPath, kService, QStringLiteral("DeviceAdded"), this,
              SLOT(DevicesChanged()));
  bus.connect(kService, kPath, kService, QStringLiteral("DeviceRemoved"), this,
              SLOT(DevicesChanged()));
  // UPower may leave the bus (stopped, restarted, crashed) and come back.
  auto* watcher = new QDBusServiceWatcher(
      kService, bus,
      QDBusServiceWatcher::WatchForRegistration | QDBusServiceWatcher::WatchForUnregistration,
      this);
  // Left clears the maps and tells unavailable; Came clears them and starts again with FetchAll
  // under a new generation.
  connect(watcher, &QDBusServiceWatcher::serviceUnregistered, this, &UPowerSource::Left);
  connect(watcher, &QDBusServiceWatcher::serviceRegistered, this, &UPowerSource::Came);
  // Only the daemon's GetAll is fetched with first set, so its answer alone decides between
  // answering and giving up.
  FetchAll();
}

UPowerSource::~UPowerSource() {
  QDBusConnection bus = Bus();
  // With no bus, nothing was subscribed, so there is nothing to undo.
  if (!bus.isConnected()) return;
  bus.disconnect(kService, QString(), kProperties, QStringLiteral("PropertiesChanged"), this,
                 SLOT(PropertiesChanged(QDBusMessage)));
  bus.disconnect(kService, kPath, kService, QStringLiteral("DeviceAdded"), this,
                 SLOT(DevicesChanged()));
  bus.disconnect(kService, kPath, kService, QStringLiteral("DeviceRemoved"), this,
                 SLOT(DevicesChanged()));
}

void UPowerSource::GiveUp() {
  // Repeated failures tell unavailable only once, until a successful daemon answer clears gaveUp_.
  if (gaveUp_) return;
  gaveUp_ = true;
  unavailable_();
}

void UPowerSource::FetchAll() {
  FetchProperties(kPath, kService, true);
  FetchProperties(kDisplay, kDevice, false);
  FetchDevices();
}

// Bumping generation_ makes every reply still in flight be dropped on arrival, so the maps of a
// daemon that has gone cannot come back after the clear.
void UPowerSource::Forget() {
  ++generation_;
  answering_ = false;
  upower_.clear();
  display_.clear();
  batteries_.clear();
}

void UPowerSource::Left() {
  // What UPower told is not the battery's state any more.
  Forget();
  GiveUp();
}

void UPowerSource::Came() {
  Forget();
  FetchAll();
}

void UPowerSource::FetchProperties(const QString& path, const QString& interface, bool first) {
  QDBusMessage call =
      QDBusMessage::createMethodCall(kService, path, kProperties, QStringLiteral("GetAll"));
  call << interface;
  // The watcher is a child of the source and deletes itself once its lambda has run.
  auto* watcher = new QDBusPendingCallWatcher(Bus().asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, path, first, generation = generation_](QDBusPendingCallWatcher* w) {
            w->deleteLater();
            // A reply from before the last Forget is ignored, even an error reply.
            if (generation != generation_) return;
            QDBusPendingReply<QVariantMap> reply = *w;
            if (reply.isError()) {
              // The daemon's own answer decides whether UPower is there at all.
              if (first) GiveUp();
              return;
            }
            // A successful daemon answer reopens publishing and lets a later failure tell
            // unavailable again.
            if (first) {
              answering_ = true;
              gaveUp_ = false;
            }
            // The path decides which map the answer replaces; any other path is taken as a
            // battery.
            if (path == kPath) {
              upower_ = reply.value();
            } else if (path == kDisplay) {
              display_ = reply.value();
            } else {
              batteries_[path] = reply.value();
            }
            Publish();
          });
}

void UPowerSource::FetchDevices() {
  QDBusMessage call =
      QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("EnumerateDevices"));
  auto* watcher = new QDBusPendingCallWatcher(Bus().asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, generation = generation_](QDBusPendingCallWatcher* w) {
            w->deleteLater();
            QDBusPendingReply<QList<QDBusObjectPath>> reply = *w;
            // A failed or stale enumeration leaves the battery maps as they are.
            if (reply.isError() || generation != generation_) return;
            // Clearing lets removed devices drop out. The display device is fetched on its own and
            // skipped below. Until each battery's GetAll answers, Publish reports without
            // per-battery figures.
            batteries_.clear();
            for (const QDBusObjectPath& device : reply.value()) {
              if (device.path() != kDisplay) FetchProperties(device.path(), kDevice, false);
            }
            Publish();
          });
}

void UPowerSource::DevicesChanged() {
  FetchDevices();
}

void UPowerSource::PropertiesChanged(const QDBusMessage& message) {
  const QList<QVariant> args = message.arguments();
  // args[1] holds the changed values and args[2] the invalidated names. Nothing is applied before
  // the daemon has answered.
  if (args.size() < 2 || !answering_) return;
  const QString path = message.path();
  QVariantMap* target = path == kPath ? &upower_ : path == kDisplay ? &display_ : nullptr;
  if (!target) {
    auto it = batteries_.find(path);
    // Objects not yet fetched are ignored; their own GetAll brings their properties.
    if (it == batteries_.end()) return;
    target = &it->second;
  }
  const QVariantMap changed = qdbus_cast<QVariantMap>(args.at(1));
  // insert overwrites each changed key and keeps the rest of the map.
  for (auto it = changed.begin(); it != changed.end(); ++it) target->insert(it.key(), it.value());
  // Properties named without their values must be asked for.
  if (args.size() >= 3 && !qdbus_cast<QStringList>(args.at(2)).isEmpty()) {
    // The daemon's properties live on the UPower interface, and every other object's live on the
    // Device interface.
    FetchProperties(path, path == kPath ? kService : kDevice, false);
  }
  Publish();
}

void UPowerSource::Publish() {
  // Until the daemon has answered, nothing is known of the mains.
  if (!answering_) return;
  BatteryState state = UPowerState(upower_, display_, batteries_, CurrentTime());
  // The kernel's limit is used only when UPower offers none, LimitOf has named the battery by its
  // NativePath, and a folder was given.
  if (state.Limit.Control == ChargeLimitControl::None && !state.Limit.Battery.empty() &&
      !powerSupplies_.empty()) {
    constexpr std::int64_t kLimitReadSeconds = 60;
    // Example: after a read at second 1000, a Publish at 1030 reuses the stored limit and one at
    // 1060 reads it again. Another battery name reads at once, and LimitChanged resets the stamp
    // to 0 so that the next Publish reads.
    if (kernelLimit_.Battery != state.Limit.Battery ||
        state.ReadAt - kernelLimitReadAt_ >= kLimitReadSeconds) {
      kernelLimit_ = ReadChargeLimit(powerSupplies_, state.Limit.Battery);
      kernelLimit_.Battery = state.Limit.Battery;
      kernelLimitReadAt_ = state.ReadAt;
    }
    state.Limit = kernelLimit_;
    // A battery that the kernel cannot limit is reported with no battery name.
    if (state.Limit.Control == ChargeLimitControl::None) state.Limit.Battery.clear();
  }
  report_(state);
}
