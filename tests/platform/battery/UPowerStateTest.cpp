#include "platform/battery/UPowerState.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "support/ExpectedReading.h"

namespace {

// UPower's kinds and states as it sends them.
constexpr unsigned kBatteryKind = 2;
constexpr unsigned kMouseKind = 5;
enum : unsigned { kCharging = 1, kDischarging = 2, kEmpty = 3, kFull = 4, kPendingCharge = 5 };

QVariantMap Display(unsigned state, double percent, double energy, double full, double rate) {
  return {{"Type", kBatteryKind},  {"IsPresent", true}, {"State", state},
          {"Percentage", percent}, {"Energy", energy},  {"EnergyFull", full},
          {"EnergyRate", rate}};
}

QVariantMap Device(unsigned kind, bool powerSupply, double design, double voltage, int cycles) {
  return {{"Type", kind},
          {"PowerSupply", powerSupply},
          {"EnergyFullDesign", design},
          {"Voltage", voltage},
          {"ChargeCycles", cycles}};
}

struct UPowerCase {
  const char* name;
  bool onBattery;
  QVariantMap display;
  std::map<QString, QVariantMap> batteries;
  ExpectedReading expected;
};

void PrintTo(const UPowerCase& c, std::ostream* out) {
  *out << c.name;
}

class UPowerStateTest : public ::testing::TestWithParam<UPowerCase> {};

TEST_P(UPowerStateTest, MapsThePropertiesToOneReading) {
  const UPowerCase& c = GetParam();
  ExpectReading(UPowerState({{"OnBattery", c.onBattery}}, c.display, c.batteries, 4321), c.expected,
                4321);
}

constexpr auto None = std::nullopt;
const QString kBat0 = "/org/freedesktop/UPower/devices/battery_BAT0";
const QString kBat1 = "/org/freedesktop/UPower/devices/battery_BAT1";
const QString kMouse = "/org/freedesktop/UPower/devices/mouse_0";

INSTANTIATE_TEST_SUITE_P(
    Properties, UPowerStateTest,
    ::testing::Values(
        // A desktop: no battery, but the mains as UPower tells them.
        UPowerCase{"NoBatteryOnMains", false, {}, {}, {false, true, BatteryStatus::Unknown}},
        UPowerCase{"NoBatteryOnBattery", true, {}, {}, {false, false, BatteryStatus::Unknown}},
        // The rate is signed by some drivers; the power is always 0 or more. Design energies
        // are summed, cycles and voltage are the first battery's.
        UPowerCase{
            "TwoBatteriesDischarging",
            true,
            Display(kDischarging, 60, 45, 75, -10),
            {{kBat0, Device(kBatteryKind, true, 57, 11.8, 312)},
             {kBat1, Device(kBatteryKind, true, 30, 12.1, 40)}},
            {true, false, BatteryStatus::Discharging, 60.0, 45.0, 75.0, 87.0, 10.0, 11.8, 312}},
        // A mouse's battery is no power supply of the machine.
        UPowerCase{"MouseLeftOut",
                   false,
                   Display(kCharging, 50, 25, 50, 12),
                   {{kBat0, Device(kBatteryKind, true, 57, 11.8, 312)},
                    {kMouse, Device(kMouseKind, false, 1, 3, 5)}},
                   {true, true, BatteryStatus::Charging, 50.0, 25.0, 50.0, 57.0, 12.0, 11.8, 312}},
        // UPower says 0 for what it does not know; one battery without a design energy makes
        // the sum unknown.
        UPowerCase{"UnknownFiguresStayEmpty",
                   false,
                   Display(kFull, 100, 0, 0, 0),
                   {{kBat0, Device(kBatteryKind, true, 0, 0, -1)},
                    {kBat1, Device(kBatteryKind, true, 30, 12.1, 40)}},
                   {true, true, BatteryStatus::Full, 100.0, None, None, None, 0.0, None, None}},
        UPowerCase{"PendingChargeIsNotCharging",
                   false,
                   Display(kPendingCharge, 80, 40, 50, 0),
                   {},
                   {true, true, BatteryStatus::NotCharging, 80.0, 40.0, 50.0, None, 0.0}},
        // An empty battery discharges on battery and waits on the mains.
        UPowerCase{"EmptyOnBattery",
                   true,
                   Display(kEmpty, 0, 0, 50, 3),
                   {},
                   {true, false, BatteryStatus::Discharging, 0.0, None, 50.0, None, 3.0}},
        UPowerCase{"EmptyOnMains",
                   false,
                   Display(kEmpty, 0, 0, 50, 0),
                   {},
                   {true, true, BatteryStatus::NotCharging, 0.0, None, 50.0, None, 0.0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The first battery's identity, and UPower's own limit where it offers one; where it does not,
// the limit names the battery's kernel folder for the kernel's files to tell.
TEST(UPowerIdentityTest, TheFirstBatteryTellsWhoItIsAndUPowersLimit) {
  const QString bat0 = "/org/freedesktop/UPower/devices/battery_BAT0";
  QVariantMap battery = Device(kBatteryKind, true, 57, 11.8, 312);
  battery.insert({{"Vendor", "SMP"},
                  {"Model", "5B10W139"},
                  {"Serial", "1234"},
                  {"Technology", 1u},
                  {"VoltageMinDesign", 11.52},
                  {"NativePath", "BAT0"}});
  const QVariantMap display = Display(kPendingCharge, 80, 40, 50, 0);
  BatteryState state = UPowerState({{"OnBattery", false}}, display, {{bat0, battery}}, 1);
  EXPECT_EQ(state.Identity, (BatteryDescription{"SMP", "5B10W139", "1234", "Li-ion", 11.52}));
  EXPECT_EQ(state.Limit.Control, ChargeLimitControl::None);
  EXPECT_EQ(state.Limit.Battery, "BAT0");

  battery.insert({{"ChargeThresholdSupported", true},
                  {"ChargeThresholdEnabled", true},
                  {"ChargeStartThreshold", 75u},
                  {"ChargeEndThreshold", 80u}});
  state = UPowerState({{"OnBattery", false}}, display, {{bat0, battery}}, 1);
  EXPECT_EQ(state.Limit,
            (ChargeLimit{ChargeLimitControl::UPower, true, 75, 80, bat0.toStdString()}));
}

}  // namespace
