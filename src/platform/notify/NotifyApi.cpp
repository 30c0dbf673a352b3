#include "platform/notify/NotifyApi.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

#include <vector>

#include "platform/kernel/ServiceSlot.h"
#include "platform/notify/NotificationSender.h"

namespace {

void Send(const DesktopNotification& notification) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  QDBusMessage call = QDBusMessage::createMethodCall("org.freedesktop.Notifications",
                                                     "/org/freedesktop/Notifications",
                                                     "org.freedesktop.Notifications", "Notify");
  const QVariantMap hints{{"desktop-entry", QString("zellwart")},
                          {"urgency", QVariant::fromValue<uchar>(notification.Urgent ? 2 : 1)}};
  call << QString("Zellwart") << 0u << QString("zellwart")
       << QString::fromStdString(notification.Summary) << QString::fromStdString(notification.Body)
       << QStringList() << hints << -1;
  // Sent without waiting for the answer, so that a missing or slow service cannot hold the
  // program up.
  bus.send(call);
}

}  // namespace

NotificationSender SessionBusSender() {
  return {Send};
}

void ShowNotification(const DesktopNotification& notification) {
  // The context keeps every notification asked for, oldest first, for tests to read back.
  ServiceSlot<std::vector<DesktopNotification>>::Get().push_back(notification);
  const NotificationSender* sender = ServiceSlot<NotificationSender>::Find();
  if (sender && sender->Send) sender->Send(notification);
}
