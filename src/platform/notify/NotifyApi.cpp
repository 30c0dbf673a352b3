#include "platform/notify/NotifyApi.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

#include <vector>

#include "platform/kernel/Kernel.h"
#include "platform/kernel/ServiceSlot.h"
#include "platform/translate/ShownText.h"

namespace {

void Send(const DesktopNotification& notification) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  QDBusMessage call = QDBusMessage::createMethodCall("org.freedesktop.Notifications",
                                                     "/org/freedesktop/Notifications",
                                                     "org.freedesktop.Notifications", "Notify");
  const QVariantMap hints{{"desktop-entry", QString("zellwart")},
                          {"urgency", QVariant::fromValue<uchar>(notification.Urgent ? 2 : 1)}};
  call << QString("Zellwart") << 0u << QString("zellwart") << ShownText(notification.Summary)
       << ShownText(notification.Body) << QStringList() << hints << -1;
  // Sent without waiting for the answer, so that a missing or slow service cannot hold the
  // program up.
  bus.send(call);
}

}  // namespace

void ShowNotification(const DesktopNotification& notification) {
  // The context keeps every notification asked for, oldest first, for tests to read back.
  ServiceSlot<std::vector<DesktopNotification>>::Get().push_back(notification);
  if (!Kernel::Current().ScriptedUser()) Send(notification);
}
