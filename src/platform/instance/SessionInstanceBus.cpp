/*
 * Implements the instance bus on the Qt session connection. Owner asks the bus daemon whether a
 * name is registered and by which process, and CallShow sends a blocking Show call with a timeout.
 * Offer exports an InstanceService object at a fixed path under the requested name.
 */
#include "platform/instance/SessionInstanceBus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

#include "platform/instance/InstanceService.h"

namespace {

constexpr const char* kPath = "/de/zellwart/Instance";
constexpr const char* kInterface = "de.zellwart.Instance";

}  // namespace

pid_t SessionInstanceBus::Owner(const std::string& name) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected() || !bus.interface()) return 0;
  const QString service = QString::fromStdString(name);
  // An unregistered name or a failed query yields 0, which callers treat as nobody.
  if (!bus.interface()->isServiceRegistered(service).value()) return 0;
  const QDBusReply<uint> pid = bus.interface()->servicePid(service);
  return pid.isValid() ? static_cast<pid_t>(pid.value()) : 0;
}

bool SessionInstanceBus::CallShow(const std::string& name, int timeoutMs) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  QDBusMessage call =
      QDBusMessage::createMethodCall(QString::fromStdString(name), kPath, kInterface, "Show");
  const QDBusMessage reply = bus.call(call, QDBus::Block, timeoutMs);
  // Only a proper reply counts; an error reply or a timeout gives false.
  return reply.type() == QDBusMessage::ReplyMessage;
}

bool SessionInstanceBus::Offer(const std::string& name, std::function<void()> show) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  // Only one object can live at the path on this connection, so a second Offer is refused.
  if (!bus.isConnected() || bus.objectRegisteredAt(kPath)) return false;
  // The application owns the service, so it lives as long as the program; the bus drops the
  // name when the program ends.
  auto* service = new InstanceService(std::move(show), QCoreApplication::instance());
  const QString service_name = QString::fromStdString(name);
  if (!bus.registerService(service_name) ||
      !bus.registerObject(kPath, service, QDBusConnection::ExportScriptableSlots)) {
    // Gives the name back if exporting the object failed, then frees the object, so nothing stays
    // half offered.
    bus.unregisterService(service_name);
    delete service;
    return false;
  }
  return true;
}
