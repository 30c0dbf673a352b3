#include "platform/instance/InstanceApi.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <cstdint>
#include <cstdio>

#include "platform/instance/InstanceService.h"
#include "platform/kernel/Kernel.h"

namespace {

constexpr const char* kPath = "/de/zellwart/Instance";
constexpr const char* kInterface = "de.zellwart.Instance";
// A copy that does not answer within this time is taken as stuck; the folder's lock still
// keeps the new start out.
constexpr int kAnswerMs = 3000;

// One bus name per folder: a hash of its path, since a path holds characters no bus name may.
QString ServiceName(const std::string& folder) {
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : folder) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  char name[64];
  std::snprintf(name, sizeof name, "de.zellwart.Instance.F%016llx",
                static_cast<unsigned long long>(hash));
  return QString::fromLatin1(name);
}

}  // namespace

void InstanceService::Show() {
  Kernel::Current().Post(window_, WM_SHOWREQUEST, 0, 0);
}

bool ShowRunningCopy(const std::string& folder, pid_t holder) {
  if (Kernel::Current().ScriptedUser()) return false;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  const QString service = ServiceName(folder);
  if (!bus.interface() || !bus.interface()->isServiceRegistered(service).value()) return false;
  // Whoever took the name first would otherwise answer for the folder, and the start would end
  // with nothing shown.
  const QDBusReply<uint> owner = bus.interface()->servicePid(service);
  if (holder <= 0 || !owner.isValid() || static_cast<pid_t>(owner.value()) != holder) return false;
  QDBusMessage call = QDBusMessage::createMethodCall(service, kPath, kInterface, "Show");
  const QDBusMessage reply = bus.call(call, QDBus::Block, kAnswerMs);
  return reply.type() == QDBusMessage::ReplyMessage;
}

void OfferThisCopy(const std::string& folder, HWND window) {
  if (Kernel::Current().ScriptedUser()) return;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  if (bus.objectRegisteredAt(kPath)) return;
  // The application owns the service, so it lives as long as the program; the bus drops the
  // name when the program ends.
  auto* service = new InstanceService(window, QCoreApplication::instance());
  if (!bus.registerService(ServiceName(folder)) ||
      !bus.registerObject(kPath, service, QDBusConnection::ExportScriptableSlots)) {
    bus.unregisterService(ServiceName(folder));
    delete service;
  }
}
