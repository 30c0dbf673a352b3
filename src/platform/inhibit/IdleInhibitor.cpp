/*
 * Holds and releases two idle locks over D-Bus without blocking. Hold bumps a generation counter
 * and sends asynchronous Inhibit calls to the session screensaver and to logind. Their reply
 * handlers store the cookie or descriptor only if the generation is still the one they were sent
 * under. Release bumps the counter again and gives back whatever has arrived, so replies still in
 * flight see a changed generation.
 */
#include "platform/inhibit/IdleInhibitor.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {

constexpr const char* kApplication = "Zellwart";

QDBusMessage ScreenSaverCall(const char* method) {
  return QDBusMessage::createMethodCall("org.freedesktop.ScreenSaver",
                                        "/org/freedesktop/ScreenSaver",
                                        "org.freedesktop.ScreenSaver", method);
}

}  // namespace

IdleInhibitor::IdleInhibitor() = default;

// Destruction releases any held locks. The watchers are children of this object, so pending
// handlers go with it.
IdleInhibitor::~IdleInhibitor() {
  Release();
}

void IdleInhibitor::Hold(const QString& reason) {
  // A second Hold while held sends nothing, so each hold has only one pair of requests.
  if (held_) return;
  held_ = true;
  ++generation_;
  AskScreenSaver(reason);
  AskLogind(reason);
}

void IdleInhibitor::Release() {
  if (!held_) return;
  held_ = false;
  ++generation_;
  if (haveCookie_) GiveBackCookie(cookie_);
  // Cleared even without a cookie: a pending Inhibit reply is given back by its own handler
  // because the generation changed.
  haveCookie_ = false;
  // Closing the descriptor ends logind's lock.
  sleepLock_ = QDBusUnixFileDescriptor();
}

void IdleInhibitor::AskScreenSaver(const QString& reason) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  QDBusMessage call = ScreenSaverCall("Inhibit");
  call << QString(kApplication) << reason;
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
  const std::uint64_t generation = generation_;
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, generation] {
    watcher->deleteLater();
    QDBusPendingReply<std::uint32_t> reply = *watcher;
    if (reply.isError()) return;
    // A cookie that arrives after Release or a newer Hold belongs to a stale hold, so it is given
    // back at once instead of stored.
    if (generation != generation_) {
      GiveBackCookie(reply.value());
      return;
    }
    cookie_ = reply.value();
    haveCookie_ = true;
  });
}

void IdleInhibitor::AskLogind(const QString& reason) {
  QDBusConnection bus = QDBusConnection::systemBus();
  if (!bus.isConnected()) return;
  QDBusMessage call =
      QDBusMessage::createMethodCall("org.freedesktop.login1", "/org/freedesktop/login1",
                                     "org.freedesktop.login1.Manager", "Inhibit");
  call << QString("sleep:idle") << QString(kApplication) << reason << QString("block");
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
  const std::uint64_t generation = generation_;
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, generation] {
    watcher->deleteLater();
    QDBusPendingReply<QDBusUnixFileDescriptor> reply = *watcher;
    // A late answer's descriptor closes with the reply.
    if (reply.isError() || generation != generation_) return;
    sleepLock_ = reply.value();
  });
}

void IdleInhibitor::GiveBackCookie(std::uint32_t cookie) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  QDBusMessage call = ScreenSaverCall("UnInhibit");
  call << cookie;
  // send only queues the UnInhibit call and does not wait for a reply.
  bus.send(call);
}
