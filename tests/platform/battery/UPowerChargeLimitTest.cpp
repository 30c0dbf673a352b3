// UPower's charge limit, with python3-dbusmock's UPower on a bus of the test's own, its battery
// given the charge threshold's properties and method by the test: the limit is read, the switch
// calls UPower only where it offers the limit, and a refusal (polkit's answer) is told.

#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QVariantMap>
#include <optional>
#include <string>

#include "UPowerMock.h"
#include "platform/battery/BatteryApi.h"
#include "platform/battery/BatteryMonitor.h"
#include "platform/context/Platform.h"
#include "platform/context/PlatformCore.h"
#include "support/TempFolder.h"

namespace {

const QString kDevice = QStringLiteral("org.freedesktop.UPower.Device");

class UPowerChargeLimitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(mock.BusReady()) << mock.Error();
    ASSERT_TRUE(mock.Start()) << mock.Error();
  }

  // The battery gains UPower's limit: 75–80 %, off, and the method that switches it; a refusing
  // UPower answers as polkit's refusal makes it answer.
  void OfferLimit(bool refuse) {
    const QVariantMap properties = {{"ChargeThresholdSupported", true},
                                    {"ChargeThresholdEnabled", false},
                                    {"ChargeStartThreshold", 75u},
                                    {"ChargeEndThreshold", 80u}};
    ASSERT_TRUE(UPowerMock::Call(mock.Battery(), "AddProperties", {kDevice, properties}));
    // Told as UPower tells a change, for a program that reads already.
    ASSERT_TRUE(UPowerMock::Call(
        "SetDeviceProperties", {QVariant::fromValue(QDBusObjectPath(mock.Battery())), properties}));
    const QString code = refuse ? QStringLiteral(
                                      "raise dbus.exceptions.DBusException('Not authorized', "
                                      "name='org.freedesktop.DBus.Error.AccessDenied')")
                                : QStringLiteral(
                                      "self.Set('org.freedesktop.UPower.Device', "
                                      "'ChargeThresholdEnabled', args[0])");
    ASSERT_TRUE(UPowerMock::Call(
        mock.Battery(), "AddMethod",
        {kDevice, QStringLiteral("EnableChargeThreshold"), QStringLiteral("b"), QString(), code}));
  }

  // The calls of EnableChargeThreshold UPower has had.
  int CallsOfEnable() const {
    QDBusMessage reply;
    UPowerMock::Call(mock.Battery(), "GetMethodCalls", {QStringLiteral("EnableChargeThreshold")},
                     &reply);
    if (reply.arguments().isEmpty()) return 0;
    const QDBusArgument calls = reply.arguments().at(0).value<QDBusArgument>();
    int count = 0;
    calls.beginArray();
    while (!calls.atEnd()) {
      qulonglong at = 0;
      QVariantList arguments;
      calls.beginStructure();
      calls >> at >> arguments;
      calls.endStructure();
      ++count;
    }
    calls.endArray();
    return count;
  }

  ChargeLimitOutcome Set(bool on) {
    std::optional<ChargeLimitOutcome> outcome;
    ChargeLimitRequest request;
    request.Battery = GetBatteryState().Limit;
    request.On = on;
    SetChargeLimit(request, [&](const ChargeLimitOutcome& o) { outcome = o; });
    EXPECT_TRUE(WaitFor([&] { return outcome.has_value(); }));
    return outcome.value_or(ChargeLimitOutcome{});
  }

  TempFolder folder;
  UPowerMock mock{folder.Path()};
  Platform platform{{.manualClock = true, .startSeconds = 1797422400, .scriptedUser = true}};
};

TEST_F(UPowerChargeLimitTest, ReadAndSwitchedWhereUPowerOffersIt) {
  OfferLimit(false);
  Platform::Current().Core().Battery().StartMachineSource(folder.File("power_supply"));
  ASSERT_TRUE(
      WaitFor([] { return GetBatteryState().Limit.Control == ChargeLimitControl::UPower; }));
  const ChargeLimit limit = GetBatteryState().Limit;
  EXPECT_FALSE(limit.Enabled);
  EXPECT_EQ(limit.StartPercent, 75);
  EXPECT_EQ(limit.EndPercent, 80);
  EXPECT_EQ(limit.Battery, mock.Battery().toStdString());

  const ChargeLimitOutcome outcome = Set(true);
  EXPECT_TRUE(outcome.Done) << outcome.Message;
  EXPECT_EQ(CallsOfEnable(), 1);
  ASSERT_TRUE(WaitFor([] { return GetBatteryState().Limit.Enabled; }));
}

TEST_F(UPowerChargeLimitTest, ARefusalIsToldAndWithoutTheLimitUPowerIsNotCalled) {
  Platform::Current().Core().Battery().StartMachineSource(folder.File("power_supply"));
  ASSERT_TRUE(WaitFor([] { return GetBatteryState().Present; }));
  // Debian 12's UPower: no limit, and no kernel files either.
  EXPECT_EQ(GetBatteryState().Limit.Control, ChargeLimitControl::None);
  ChargeLimitOutcome outcome = Set(true);
  EXPECT_FALSE(outcome.Done);
  EXPECT_EQ(outcome.Message, "Dieser Akku lässt keine Ladegrenze einstellen.");

  OfferLimit(true);
  EXPECT_EQ(CallsOfEnable(), 0);
  ASSERT_TRUE(
      WaitFor([] { return GetBatteryState().Limit.Control == ChargeLimitControl::UPower; }));
  outcome = Set(true);
  EXPECT_FALSE(outcome.Done);
  EXPECT_EQ(outcome.Message, "Das Setzen der Ladegrenze wurde nicht erlaubt.");
  EXPECT_FALSE(GetBatteryState().Limit.Enabled);
}

}  // namespace
