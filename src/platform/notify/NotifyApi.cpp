#include "platform/notify/NotifyApi.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

#include "platform/kernel/ServiceSlot.h"
#include "platform/notify/NotificationSender.h"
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

NotificationSender SessionBusSender() {
  return {[](const DesktopNotification& notification) {
    // The next of a kind replaces the one the desktop showed last.
    const NotifyState* state = ServiceSlot<NotifyState>::Find();
    std::uint32_t replaces = 0;
    if (state && !notification.Kind.empty()) {
      const auto shown = state->shownIds.find(notification.Kind);
      if (shown != state->shownIds.end()) replaces = shown->second;
    }
    Send(notification, replaces);
  }};
}

void ShowNotification(const DesktopNotification& notification) {
  // The context keeps every notification asked for, oldest first, for tests to read back.
  ServiceSlot<NotifyState>::Get().log.push_back(notification);
  const NotificationSender* sender = ServiceSlot<NotificationSender>::Find();
  if (sender && sender->Send) sender->Send(notification);
}
