// A notification on a session bus of the test's own, with python3-dbusmock's notification
// daemon: what the program asks for arrives there as the desktop gets it.

#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QVariantMap>

#include "platform/context/Platform.h"
#include "platform/context/PlatformCore.h"
#include "platform/notify/NotificationSender.h"
#include "platform/notify/NotifyApi.h"
#include "support/PrivateBus.h"
#include "support/TempFolder.h"

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");

// The calls of Notify the daemon had: each as its arguments.
QList<QVariantList> NotifyCalls() {
  // The mock notification daemon records every call it receives, and its GetCalls method returns
  // that record.
  QDBusMessage call =
      QDBusMessage::createMethodCall(kService, QStringLiteral("/org/freedesktop/Notifications"),
                                     QStringLiteral("org.freedesktop.DBus.Mock"), "GetCalls");
  const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
  QList<QVariantList> calls;
  // A failed or empty reply yields an empty list, so the polling loop below simply tries again.
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return calls;
  const QDBusArgument list = reply.arguments().first().value<QDBusArgument>();
  list.beginArray();
  while (!list.atEnd()) {
    qulonglong when = 0;
    QString method;
    QVariantList arguments;
    list.beginStructure();
    // Each recorded call is a structure of a timestamp, the method name and its argument list.
    // Only Notify calls are kept.
    list >> when >> method >> arguments;
    list.endStructure();
    if (method == "Notify") calls.push_back(arguments);
  }
  list.endArray();
  return calls;
}

TEST(NotifyTest, TheNotificationReachesTheDesktopsService) {
  TempFolder folder;
  PrivateBus bus(folder.Path(), PrivateBus::Kind::Session);
  ASSERT_FALSE(bus.Address().empty()) << "dbus-daemon did not start";
  Platform platform{{.manualClock = true, .startSeconds = 1797422400, .scriptedUser = true}};
  // StartTemplate returns a positive process id on success. The daemon then needs time to claim
  // its name, which is why the test waits for the registration.
  ASSERT_GT(bus.StartTemplate("notification_daemon"), 0);
  ASSERT_TRUE(WaitForEvents([] {
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(kService).value();
  }));

  // A scripted user sends nothing; the session bus's sender does.
  ShowNotification({"Nicht gesendet", "", false, ""});
  // The first notification above still lands in the core's notification log. That is why the log
  // ends with 2 entries while the daemon saw only 1 call.
  platform.Core().SetNotificationSender(SessionBusSender());
  ShowNotification({"Akku schwach", "Noch 10 %", true, "low"});
  ASSERT_TRUE(WaitForEvents([] { return !NotifyCalls().isEmpty(); }));
  const QList<QVariantList> calls = NotifyCalls();
  ASSERT_EQ(calls.size(), 1);
  const QVariantList& call = calls.first();
  // Notify's arguments follow the desktop notification spec: application name, replaced id, icon,
  // summary, body, actions, hints and timeout. The hints are therefore at index 6.
  ASSERT_GE(call.size(), 7);
  EXPECT_EQ(call[0].toString(), "Zellwart");
  EXPECT_EQ(call[3].toString(), "Akku schwach");
  EXPECT_EQ(call[4].toString(), "Noch 10 %");
  const QVariantMap hints = qdbus_cast<QVariantMap>(call[6]);
  // In the spec, urgency 2 is the critical level.
  EXPECT_EQ(hints.value("urgency").toInt(), 2);
  EXPECT_EQ(hints.value("desktop-entry").toString(), "zellwart");
  EXPECT_EQ(platform.Core().NotificationLog().size(), 2u);
}

}  // namespace
