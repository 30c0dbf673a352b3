// logind's sleep on a bus of the test's own, with python3-dbusmock's logind: the delay lock is
// held while the machine is awake (also while the window handles the announced sleep), given
// up for the sleep, taken again at the wake, and again when a wake never comes and the machine
// has plainly been awake two minutes since.

#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <vector>

#include "platform/context/Platform.h"
#include "platform/context/PlatformCore.h"
#include "platform/sleep/SleepApi.h"
#include "platform/sleep/SleepWatch.h"
#include "platform/window/TWindow.h"
#include "support/PrivateBus.h"
#include "support/TempFolder.h"

namespace {

const QString kLogind = QStringLiteral("org.freedesktop.login1");
const QString kPath = QStringLiteral("/org/freedesktop/login1");

// The inhibitors logind holds now; -1 when it cannot be asked.
int Inhibitors() {
  QDBusMessage call = QDBusMessage::createMethodCall(
      kLogind, kPath, QStringLiteral("org.freedesktop.login1.Manager"), "ListInhibitors");
  const QDBusMessage reply = QDBusConnection::systemBus().call(call);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return -1;
  const QDBusArgument list = reply.arguments().first().value<QDBusArgument>();
  int count = 0;
  list.beginArray();
  while (!list.atEnd()) {
    QString what, who, why, mode;
    uint user = 0, process = 0;
    list.beginStructure();
    list >> what >> who >> why >> mode >> user >> process;
    list.endStructure();
    ++count;
  }
  list.endArray();
  return count;
}

void PrepareForSleep(bool sleeping) {
  QDBusMessage call = QDBusMessage::createMethodCall(
      kLogind, kPath, QStringLiteral("org.freedesktop.DBus.Mock"), QStringLiteral("EmitSignal"));
  call.setArguments({QStringLiteral("org.freedesktop.login1.Manager"),
                     QStringLiteral("PrepareForSleep"), QStringLiteral("b"),
                     QVariantList{sleeping}});
  QDBusConnection::systemBus().call(call);
}

// The window told of sleep: what came, and how many inhibitors logind held as it came.
class Sleeper : public TWindow {
 public:
  Sleeper() : TWindow(nullptr, "Schlaf") {}
  const ResponseTable& Responses() const override { return Table(); }
  static const ResponseTable& Table() {
    static const ResponseTable table(&TWindow::Table(),
                                     {OnMessage(WM_POWERBROADCAST, &Sleeper::Told)});
    return table;
  }
  void Told(TMessage& msg) { told.push_back({msg.WParam, Inhibitors()}); }

  struct Heard {
    WPARAM what;
    int inhibitors;
  };
  std::vector<Heard> told;
};

TEST(LogindSleepTest, TheDelayLockIsHeldWhileAwakeAndGivenUpForTheSleep) {
  TempFolder folder;
  PrivateBus bus(folder.Path(), PrivateBus::Kind::System);
  ASSERT_FALSE(bus.Address().empty()) << "dbus-daemon did not start";
  Platform platform{{.manualClock = true, .startSeconds = 1797422400, .scriptedUser = true}};
  ASSERT_TRUE(QDBusConnection::systemBus().isConnected());
  ASSERT_FALSE(QDBusConnection::systemBus().interface()->isServiceRegistered(kLogind).value())
      << "the system bus of this process is not the test's own";
  ASSERT_TRUE(bus.StartTemplate("logind"));
  ASSERT_TRUE(WaitForEvents([] {
    return QDBusConnection::systemBus().interface()->isServiceRegistered(kLogind).value();
  }));

  Sleeper sleeper;
  ASSERT_TRUE(sleeper.Create());
  SetSleepNotifyWindow(sleeper.HWindow);
  StartSleepWatch();
  ASSERT_TRUE(WaitForEvents([] { return Inhibitors() == 1; })) << "no delay lock while awake";

  // The window hears of the sleep while the lock still holds the machine up; then it goes.
  PrepareForSleep(true);
  ASSERT_TRUE(WaitForEvents([&] { return sleeper.told.size() == 1; }));
  EXPECT_EQ(sleeper.told[0].what, PBT_APMSUSPEND);
  EXPECT_EQ(sleeper.told[0].inhibitors, 1);
  EXPECT_TRUE(WaitForEvents([] { return Inhibitors() == 0; })) << "the lock outlives the sleep";

  PrepareForSleep(false);
  ASSERT_TRUE(WaitForEvents([&] { return sleeper.told.size() == 2; }));
  EXPECT_EQ(sleeper.told[1].what, PBT_APMRESUMESUSPEND);
  EXPECT_TRUE(WaitForEvents([] { return Inhibitors() == 1; })) << "no lock after the wake";

  // A sleep whose wake never comes: two minutes awake end it, and the lock is back.
  PrepareForSleep(true);
  ASSERT_TRUE(WaitForEvents([&] { return sleeper.told.size() == 3 && Inhibitors() == 0; }));
  platform.Advance(SleepWatch::kAwakeUnannouncedMs - 1000);
  EXPECT_EQ(sleeper.told.size(), 3u);
  platform.Advance(1000);
  ASSERT_EQ(sleeper.told.size(), 4u);
  EXPECT_EQ(sleeper.told[3].what, PBT_APMRESUMESUSPEND);
  EXPECT_TRUE(WaitForEvents([] { return Inhibitors() == 1; })) << "no lock after two minutes";
}

}  // namespace
