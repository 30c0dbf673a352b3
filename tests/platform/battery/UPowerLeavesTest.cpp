// UPower leaving the system bus and coming back, with python3-dbusmock's UPower on a bus of the
// test's own and a power supply folder that stands in for the kernel's: while UPower is gone its
// last figures never pass for the battery's state, the kernel's folder speaks for the battery,
// and once UPower answers again it is UPower's figures that count.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QTimer>
#include <QVariantMap>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/battery/BatteryApi.h"
#include "platform/battery/BatteryMonitor.h"
#include "platform/core/Platform.h"
#include "platform/core/PlatformCore.h"
#include "platform/window/TWindow.h"
#include "support/TempFolder.h"

extern char** environ;

namespace {

// Debian's own Python, where python3-dbusmock is installed.
constexpr const char* kPython = "/usr/bin/python3";
const QString kService = QStringLiteral("org.freedesktop.UPower");
const QString kMock = QStringLiteral("org.freedesktop.DBus.Mock");
const QString kDisplay = QStringLiteral("/org/freedesktop/UPower/devices/DisplayDevice");

pid_t Spawn(const std::vector<std::string>& arguments, posix_spawn_file_actions_t* actions) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], actions, nullptr, argv.data(), environ) != 0) return 0;
  return pid;
}

void End(pid_t& pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  pid = 0;
}

// Delivers Qt's events as they come until `done` holds; false when it does not within 20 s.
bool WaitFor(const std::function<bool()>& done, const std::function<void()>& eachTime = nullptr) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  QTimer wake;  // so that the deadline is seen when nothing else comes
  wake.start(100);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (eachTime) eachTime();
  }
  return true;
}

// The window that hears of each change of the battery's state.
class Listener : public TWindow {
 public:
  Listener() : TWindow(nullptr, "Akku") {}
  const ResponseTable& Responses() const override { return Table(); }
  static const ResponseTable& Table() {
    static const ResponseTable table(&TWindow::Table(),
                                     {OnMessage(WM_POWERBROADCAST, &Listener::Changed)});
    return table;
  }
  void Changed(TMessage&) { seen.push_back(GetBatteryState().Percent); }

  // The battery's percent as each change found it.
  std::vector<std::optional<double>> seen;
};

class UPowerLeavesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A dbus-daemon of its own stands in for the system bus.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    bus_ = Spawn({"/usr/bin/dbus-daemon", "--session", "--nofork", "--print-address=1",
                  "--address=unix:dir=" + folder.Path()},
                 &actions);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    ASSERT_GT(bus_, 0) << "dbus-daemon did not start";
    std::string address;
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n') address += c;
    close(out[0]);
    ASSERT_FALSE(address.empty()) << "dbus-daemon told no address";
    setenv("DBUS_SYSTEM_BUS_ADDRESS", address.c_str(), 1);
    // The program's view of the system bus is made once per process: it must be this bus.
    ASSERT_TRUE(QDBusConnection::systemBus().isConnected());
    ASSERT_FALSE(QDBusConnection::systemBus().interface()->isServiceRegistered(kService).value())
        << "the system bus of this process is not the test's own";
    std::filesystem::create_directories(supplies_);
  }

  void TearDown() override {
    End(upower_);
    End(bus_);
  }

  // UPower comes on the bus: on mains, one battery charging at 80 %.
  void StartUPower() {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    upower_ = Spawn({kPython, "-m", "dbusmock", "--system", "--template", "upower"}, &actions);
    posix_spawn_file_actions_destroy(&actions);
    ASSERT_GT(upower_, 0) << "python3-dbusmock did not start";
    QDBusConnectionInterface* bus = QDBusConnection::systemBus().interface();
    ASSERT_TRUE(WaitFor([&] { return bus->isServiceRegistered(kService).value(); }))
        << "UPower did not come on the bus";
    ASSERT_TRUE(CallMock("AddAC", {QStringLiteral("mock_AC"), QStringLiteral("Netzteil")}));
    ASSERT_TRUE(CallMock("AddChargingBattery", {QStringLiteral("mock_BAT"), QStringLiteral("Akku"),
                                                80.0, qlonglong{1200}}));
    ASSERT_TRUE(CallMock("SetupDisplayDevice",
                         {2u, 1u, 80.0, 40.0, 50.0, 12.5, qlonglong{0}, qlonglong{1200}, true,
                          QStringLiteral("battery-good-charging"), 1u}));
  }

  void SetUPowerPercent(double percent) {
    const QVariantMap changed = {{QStringLiteral("Percentage"), percent}};
    ASSERT_TRUE(
        CallMock("SetDeviceProperties", {QVariant::fromValue(QDBusObjectPath(kDisplay)), changed}));
  }

  // A plain call (an interface object would introspect the mock and keep what it learnt for
  // the rest of the process).
  static bool CallMock(const char* method, const QList<QVariant>& arguments) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        kService, QStringLiteral("/org/freedesktop/UPower"), kMock, QString::fromLatin1(method));
    call.setArguments(arguments);
    return QDBusConnection::systemBus().call(call).type() != QDBusMessage::ErrorMessage;
  }

  // The kernel's folder gains a battery discharging at 42 %.
  void LayKernelBattery() {
    const std::map<std::string, std::string> attributes = {
        {"type", "Battery"},      {"present", "1"},           {"status", "Discharging"},
        {"capacity", "42"},       {"energy_now", "21000000"}, {"energy_full", "50000000"},
        {"power_now", "9000000"}, {"voltage_now", "11800000"}};
    const std::filesystem::path battery = std::filesystem::path(supplies_) / "BAT0";
    std::filesystem::create_directories(battery);
    for (const auto& [name, value] : attributes) std::ofstream(battery / name) << value << "\n";
  }

  static std::optional<double> Percent() { return GetBatteryState().Percent; }

  TempFolder folder;
  Platform platform{{.manualClock = true, .startSeconds = 1797422400, .scriptedUser = true}};
  std::string supplies_ = folder.File("power_supply");
  pid_t bus_ = 0;
  pid_t upower_ = 0;
};

TEST_F(UPowerLeavesTest, ItsFiguresGoWithItAndTheKernelsStandInUntilItIsBack) {
  Listener listener;
  listener.Create();
  SetBatteryNotifyWindow(listener.HWindow);
  StartUPower();
  Platform::Current().Core().Battery().StartMachineSource(supplies_);
  ASSERT_TRUE(WaitFor([] { return Percent() == 80.0; }));
  EXPECT_TRUE(GetBatteryState().OnMains);

  // UPower leaves while the kernel's folder tells nothing: nothing is known of the battery.
  End(upower_);
  ASSERT_TRUE(WaitFor([] { return Percent() != 80.0; }));
  EXPECT_FALSE(GetBatteryState().Present);
  EXPECT_FALSE(Percent().has_value());

  StartUPower();
  ASSERT_TRUE(WaitFor([] { return Percent() == 80.0; })) << "UPower is not followed again";

  // Now the kernel knows a battery: once UPower leaves, it speaks for it, and UPower's
  // figures are never seen meanwhile: the state was unknown in between.
  LayKernelBattery();
  platform.ProcessMessages();
  listener.seen.clear();
  End(upower_);
  ASSERT_TRUE(WaitFor([] { return Percent() == 42.0; }, [&] { platform.ProcessMessages(); }));
  platform.ProcessMessages();
  EXPECT_EQ(listener.seen.size(), 2u);
  for (const std::optional<double>& percent : listener.seen) EXPECT_NE(percent, 80.0);
  EXPECT_FALSE(GetBatteryState().OnMains);

  // Back on the bus, UPower's figures count again, and its changes with them.
  StartUPower();
  ASSERT_TRUE(WaitFor([] { return Percent() == 80.0; }));
  SetUPowerPercent(60.0);
  ASSERT_TRUE(WaitFor([] { return Percent() == 60.0; }));
}

}  // namespace
