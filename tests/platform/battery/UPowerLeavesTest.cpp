// UPower leaving the system bus and coming back, with python3-dbusmock's UPower on a bus of the
// test's own and a power supply folder that stands in for the kernel's: while UPower is gone its
// last figures never pass for the battery's state, the kernel's folder speaks for the battery,
// and once UPower answers again it is UPower's figures that count.

#include <gtest/gtest.h>

#include <QDBusObjectPath>
#include <QVariantMap>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "UPowerMock.h"
#include "platform/battery/BatteryApi.h"
#include "platform/battery/BatteryMonitor.h"
#include "platform/context/Platform.h"
#include "platform/context/PlatformCore.h"
#include "platform/window/TWindow.h"
#include "support/TempFolder.h"

namespace {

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
    ASSERT_TRUE(mock.BusReady()) << mock.Error();
    std::filesystem::create_directories(supplies_);
  }

  // UPower comes on the bus: on mains, one battery charging at 80 %.
  void StartUPower() { ASSERT_TRUE(mock.Start()) << mock.Error(); }

  void SetUPowerPercent(double percent) {
    const QVariantMap changed = {{QStringLiteral("Percentage"), percent}};
    ASSERT_TRUE(UPowerMock::Call("SetDeviceProperties",
                                 {QVariant::fromValue(QDBusObjectPath(kDisplay)), changed}));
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
  UPowerMock mock{folder.Path()};
  Platform platform{{.manualClock = true, .startSeconds = 1797422400, .scriptedUser = true}};
  std::string supplies_ = folder.File("power_supply");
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
  mock.Stop();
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
  mock.Stop();
  ASSERT_TRUE(WaitFor([] { return Percent() == 42.0; }, [&] { platform.ProcessMessages(); }));
  platform.ProcessMessages();
  // A reading the kernel's new battery set off while UPower was still there may come in late,
  // with UPower's figure; after UPower left, none.
  std::vector<std::optional<double>> seen = listener.seen;
  while (!seen.empty() && seen.front() == 80.0) seen.erase(seen.begin());
  EXPECT_EQ(seen.size(), 2u);
  for (const std::optional<double>& percent : seen) EXPECT_NE(percent, 80.0);
  EXPECT_FALSE(GetBatteryState().OnMains);

  // Back on the bus, UPower's figures count again, and its changes with them.
  StartUPower();
  ASSERT_TRUE(WaitFor([] { return Percent() == 80.0; }));
  SetUPowerPercent(60.0);
  ASSERT_TRUE(WaitFor([] { return Percent() == 60.0; }));
}

}  // namespace
