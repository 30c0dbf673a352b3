#include "platform/notify/NotifyApi.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

#include "platform/kernel/Kernel.h"
#include "platform/kernel/ServiceSlot.h"
#include "platform/notify/NotifyState.h"
#include "platform/translate/ShownText.h"

namespace {

void Send(const DesktopNotification& notification, std::uint32_t replaces) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  QDBusMessage call = QDBusMessage::createMethodCall("org.freedesktop.Notifications",
                                                     "/org/freedesktop/Notifications",
                                                     "org.freedesktop.Notifications", "Notify");
  const QVariantMap hints{{"desktop-entry", QString("zellwart")},
                          {"urgency", QVariant::fromValue<uchar>(notification.Urgent ? 2 : 1)}};
  call << QString("Zellwart") << replaces << QString("zellwart") << ShownText(notification.Summary)
       << ShownText(notification.Body) << QStringList() << hints << -1;
  // Sent without waiting for the answer, so that a missing or slow service cannot hold the
  // program up; the answer, whenever it comes, names the notification for the next of its kind.
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), QCoreApplication::instance());
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished,
                   [kind = notification.Kind](QDBusPendingCallWatcher* done) {
                     const QDBusPendingReply<uint> reply = *done;
                     NotifyState* state = ServiceSlot<NotifyState>::Find();
                     if (state && !kind.empty() && reply.isValid()) {
                       state->shownIds[kind] = reply.value();
                     }
                     done->deleteLater();
                   });
}

}  // namespace

void ShowNotification(const DesktopNotification& notification) {
  NotifyState& state = ServiceSlot<NotifyState>::Get();
  // The context keeps every notification asked for, oldest first, for tests to read back.
  state.log.push_back(notification);
  if (Kernel::Current().ScriptedUser()) return;
  const auto shown = state.shownIds.find(notification.Kind);
  Send(notification,
       notification.Kind.empty() || shown == state.shownIds.end() ? 0u : shown->second);
}
