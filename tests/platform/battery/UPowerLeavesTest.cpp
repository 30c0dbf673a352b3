// UPower leaving the system bus and coming back, with python3-dbusmock's UPower on a bus of the
// test's own and a power supply folder that stands in for the kernel's: while UPower is gone its
// last figures never pass for the battery's state, the kernel's folder speaks for the battery,
// and once UPower answers again it is UPower's figures that count.

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QVariantMap>
#include <cstdio>
#include <filesystem>

#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/battery/BatteryApi.h"
#include "platform/battery/BatteryMonitor.h"
#include "platform/context/Platform.h"
#include "platform/context/PlatformCore.h"
#include "platform/window/TWindow.h"
#include "support/PrivateBus.h"
#include "support/TempFolder.h"

namespace {

const QString kService = QStringLiteral("org.freedesktop.UPower");
const QString kMock = QStringLiteral("org.freedesktop.DBus.Mock");
const QString kDisplay = QStringLiteral("/org/freedesktop/UPower/devices/DisplayDevice");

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
    ASSERT_FALSE(bus_.Address().empty()) << "dbus-daemon did not start";
    // The program's view of the system bus is made once per process: it must be this bus.
    ASSERT_TRUE(QDBusConnection::systemBus().isConnected());
    ASSERT_FALSE(QDBusConnection::systemBus().interface()->isServiceRegistered(kService).value())
        << "the system bus of this process is not the test's own";
    std::filesystem::create_directories(supplies_);
  }

  // UPower comes on the bus: on mains, one battery charging at 80 %.
  void StartUPower() {
    upower_ = bus_.StartTemplate("upower");
    ASSERT_GT(upower_, 0) << "python3-dbusmock did not start";
    QDBusConnectionInterface* bus = QDBusConnection::systemBus().interface();
    ASSERT_TRUE(WaitForEvents([&] { return bus->isServiceRegistered(kService).value(); }))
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
  PrivateBus bus_{folder.Path(), PrivateBus::Kind::System};
  pid_t upower_ = 0;
};

TEST_F(UPowerLeavesTest, ItsFiguresGoWithItAndTheKernelsStandInUntilItIsBack) {
  Listener listener;
  listener.Create();
  SetBatteryNotifyWindow(listener.HWindow);
  StartUPower();
  Platform::Current().Core().Battery().StartMachineSource(supplies_);
  ASSERT_TRUE(WaitForEvents([] { return Percent() == 80.0; }));
  EXPECT_TRUE(GetBatteryState().OnMains);

  // UPower leaves while the kernel's folder tells nothing: nothing is known of the battery.
  bus_.Stop(upower_);
  ASSERT_TRUE(WaitForEvents([] { return Percent() != 80.0; }));
  EXPECT_FALSE(GetBatteryState().Present);
  EXPECT_FALSE(Percent().has_value());

  StartUPower();
  ASSERT_TRUE(WaitForEvents([] { return Percent() == 80.0; })) << "UPower is not followed again";

  // Now the kernel knows a battery: once UPower leaves, it speaks for it, and UPower's
  // figures are never seen meanwhile: the state was unknown in between.
  LayKernelBattery();
  platform.ProcessMessages();
  listener.seen.clear();
  bus_.Stop(upower_);
  ASSERT_TRUE(WaitForEvents([] { return Percent() == 42.0; }, [&] { platform.ProcessMessages(); }));
  platform.ProcessMessages();
  EXPECT_EQ(listener.seen.size(), 2u);
  for (const std::optional<double>& percent : listener.seen) EXPECT_NE(percent, 80.0);
  EXPECT_FALSE(GetBatteryState().OnMains);

  // Back on the bus, UPower's figures count again, and its changes with them.
  StartUPower();
  ASSERT_TRUE(WaitForEvents([] { return Percent() == 80.0; }));
  SetUPowerPercent(60.0);
  ASSERT_TRUE(WaitForEvents([] { return Percent() == 60.0; }));
}

}  // namespace
