/*
 * Answers whether the desktop has a tray by asking the session bus and the X server on each call,
 * and keeps asking on a timer while an icon waits. Present is static and keeps no state.
 * WaitForOne keeps the latest callback and one timer; the timer stops itself at the first positive
 * answer and then calls back. StopWaiting only stops the timer; the callback stays stored.
 */
#include "platform/tray/TrayHosts.h"

#include <xcb/xcb.h>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QGuiApplication>

#include <cstdlib>
#include <memory>

namespace {

constexpr int kPollMs = 2000;
// A watcher that does not answer this soon is taken as none.
constexpr int kAnswerMs = 500;

bool StatusNotifierHostPresent() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  const QString watcher = "org.kde.StatusNotifierWatcher";
  // Without a registered watcher no call is made at all, so a missing service costs no wait.
  if (!bus.isConnected() || !bus.interface()->isServiceRegistered(watcher)) return false;
  QDBusMessage get = QDBusMessage::createMethodCall(watcher, "/StatusNotifierWatcher",
                                                    "org.freedesktop.DBus.Properties", "Get");
  get << QString("org.kde.StatusNotifierWatcher") << QString("IsStatusNotifierHostRegistered");
  // Blocks for at most kAnswerMs; an error reply, a timeout or a reply without arguments all count
  // as no host.
  const QDBusMessage answer = bus.call(get, QDBus::Block, kAnswerMs);
  return answer.type() == QDBusMessage::ReplyMessage && !answer.arguments().isEmpty() &&
         answer.arguments().first().value<QDBusVariant>().variant().toBool();
}

bool XEmbedTrayPresent() {
  // Qt gives this interface only on X11; elsewhere the check answers false.
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return false;
  // The tray manager of the first screen owns this selection.
  const char name[] = "_NET_SYSTEM_TRAY_S0";
  // With only_if_exists set to 1, an atom nobody created comes back as XCB_ATOM_NONE, and then no
  // tray can own it.
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof name - 1, name),
                            nullptr),
      &std::free);
  if (!atom || atom->atom == XCB_ATOM_NONE) return false;
  std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
      xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom),
                                    nullptr),
      &std::free);
  return owner && owner->owner != XCB_NONE;
}

}  // namespace

bool TrayHosts::Present() {
  return StatusNotifierHostPresent() || XEmbedTrayPresent();
}

void TrayHosts::WaitForOne(std::function<void()> came) {
  came_ = std::move(came);
  // A timer already running keeps its interval; only the callback is replaced.
  if (poll_.isActive()) return;
  poll_.setInterval(kPollMs);
  // Drops the earlier timeout connection, so one tick never calls back twice.
  QObject::disconnect(&poll_, nullptr, nullptr, nullptr);
  QObject::connect(&poll_, &QTimer::timeout, [this] {
    if (!Present()) return;
    poll_.stop();
    if (came_) came_();
  });
  poll_.start();
}

void TrayHosts::StopWaiting() {
  poll_.stop();
}
