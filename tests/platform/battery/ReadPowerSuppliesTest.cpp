#include "platform/battery/ReadChargeLimit.h"
#include "platform/battery/ReadPowerSupplies.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "support/ExpectedReading.h"
#include "support/TempFolder.h"

namespace {

// A power supply folder: each supply a sub-folder with attribute files, as the kernel lays
// them out.
using Supply = std::map<std::string, std::string>;
using Tree = std::map<std::string, Supply>;

std::string Lay(const TempFolder& folder, const Tree& tree) {
  const std::filesystem::path root = folder.File("power_supply");
  for (const auto& [name, attributes] : tree) {
    std::filesystem::create_directories(root / name);
    for (const auto& [attribute, value] : attributes) {
      std::ofstream(root / name / attribute) << value << "\n";
    }
  }
  std::filesystem::create_directories(root);
  return root.string();
}

const Supply kAcOnline = {{"type", "Mains"}, {"online", "1"}};
const Supply kAcOffline = {{"type", "Mains"}, {"online", "0"}};

// A battery that reports energies (µWh) and power (µW).
const Supply kEnergyBattery = {{"type", "Battery"},
                               {"status", "Discharging"},
                               {"present", "1"},
                               {"capacity", "80"},
                               {"energy_now", "40000000"},
                               {"energy_full", "50000000"},
                               {"energy_full_design", "57000000"},
                               {"power_now", "9400000"},
                               {"voltage_now", "11800000"},
                               {"cycle_count", "312"}};

// A battery that reports charges (µAh) and current (µA), with a nominal voltage of 11.1 V.
const Supply kChargeBattery = {{"type", "Battery"},        {"status", "Charging"},
                               {"capacity", "50"},         {"charge_now", "2000000"},
                               {"charge_full", "4000000"}, {"charge_full_design", "5000000"},
                               {"current_now", "1000000"}, {"voltage_min_design", "11100000"},
                               {"voltage_now", "12000000"}};

struct TreeCase {
  const char* name;
  Tree tree;
  ExpectedReading expected;
};

void PrintTo(const TreeCase& c, std::ostream* out) {
  *out << c.name;
}

class ReadPowerSuppliesTest : public ::testing::TestWithParam<TreeCase> {};

TEST_P(ReadPowerSuppliesTest, GivesTheMachinesBatteryAsOneState) {
  TempFolder folder;
  ExpectReading(ReadPowerSupplies(Lay(folder, GetParam().tree), 1234), GetParam().expected, 1234,
                /*toThousandths=*/true);
}

Supply With(Supply supply, const Supply& changes) {
  for (const auto& [key, value] : changes) supply[key] = value;
  return supply;
}

Supply Without(Supply supply, const std::string& key) {
  supply.erase(key);
  return supply;
}

constexpr auto D = BatteryStatus::Discharging;
constexpr auto C = BatteryStatus::Charging;
constexpr auto None = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Trees, ReadPowerSuppliesTest,
    ::testing::Values(
        // Without a battery nothing is reported, not even the mains.
        TreeCase{"NoSupplies", {}, {false, false, BatteryStatus::Unknown}},
        TreeCase{
            "DesktopWithMainsOnly", {{"AC", kAcOnline}}, {false, false, BatteryStatus::Unknown}},
        // Percent from the energies (40 of 50 Wh), not the battery's rounded capacity file.
        TreeCase{"EnergyOnly",
                 {{"AC", kAcOffline}, {"BAT0", kEnergyBattery}},
                 {true, false, D, 80.0, 40.0, 50.0, 57.0, 9.4, 11.8, 312}},
        // Charges times the nominal voltage; the power from the present voltage.
        TreeCase{"ChargeOnly",
                 {{"AC", kAcOnline}, {"BAT0", kChargeBattery}},
                 {true, true, C, 50.0, 22.2, 44.4, 55.5, 12.0, 12.0, None}},
        TreeCase{"ChargeWithoutDesignVoltageUsesThePresentOne",
                 {{"BAT0", Without(kChargeBattery, "voltage_min_design")}},
                 {true, true, C, 50.0, 24.0, 48.0, 60.0, 12.0, 12.0, None}},
        // Energies and power summed; the percent is the sum's, not an average of 80 and 20.
        TreeCase{"TwoBatteries",
                 {{"AC", kAcOffline},
                  {"BAT0", kEnergyBattery},
                  {"BAT1", With(kEnergyBattery, {{"energy_now", "5000000"},
                                                 {"energy_full", "25000000"},
                                                 {"energy_full_design", "30000000"},
                                                 {"power_now", "600000"},
                                                 {"capacity", "20"}})}},
                 {true, false, D, 60.0, 45.0, 75.0, 87.0, 10.0, 11.8, 312}},
        // A pen's battery is the pen's business.
        TreeCase{
            "PenBatteryWithScopeDevice",
            {{"AC", kAcOnline}, {"wacom_battery_0", With(kEnergyBattery, {{"scope", "Device"}})}},
            {false, false, BatteryStatus::Unknown}},
        // A worn gauge may count more than its full energy; the reading stops at 100 %.
        TreeCase{"EnergyAboveFull",
                 {{"AC", kAcOnline},
                  {"BAT0", With(kEnergyBattery, {{"status", "Full"}, {"energy_now", "52000000"}})}},
                 {true, true, BatteryStatus::Full, 100.0, 52.0, 50.0, 57.0, 9.4, 11.8, 312}},
        TreeCase{"MissingPowerNowStaysMissing",
                 {{"AC", kAcOffline}, {"BAT0", Without(kEnergyBattery, "power_now")}},
                 {true, false, D, 80.0, 40.0, 50.0, 57.0, None, 11.8, 312}},
        // Some drivers count a discharge current below zero; the direction is in the status.
        TreeCase{"NegativeCurrentNow",
                 {{"BAT0",
                   With(kChargeBattery, {{"status", "Discharging"}, {"current_now", "-1500000"}})}},
                 {true, false, D, 50.0, 22.2, 44.4, 55.5, 18.0, 12.0, None}},
        // The adapter's name does not matter, its type does.
        TreeCase{"MainsNamedADP1",
                 {{"ADP1", kAcOnline}, {"BAT1", kEnergyBattery}},
                 {true, true, D, 80.0, 40.0, 50.0, 57.0, 9.4, 11.8, 312}},
        TreeCase{"UsbSupplyOnline",
                 {{"ucsi-source-psy-USBC000:001", {{"type", "USB"}, {"online", "1"}}},
                  {"AC", kAcOffline},
                  {"BAT0", kEnergyBattery}},
                 {true, true, D, 80.0, 40.0, 50.0, 57.0, 9.4, 11.8, 312}},
        TreeCase{"EmptyBatterySlot",
                 {{"AC", kAcOnline}, {"BAT0", With(kEnergyBattery, {{"present", "0"}})}},
                 {false, false, BatteryStatus::Unknown}}),
    [](const auto& info) { return std::string(info.param.name); });

// How near the end the batteries are while they power the machine: their own word, or 10 % and
// 5 % of the full energy; never on mains.
TEST(ReadPowerSuppliesWarningTest, TheBatterysWordOrItsShareOfTheFullEnergy) {
  struct Case {
    const char* name;
    Tree tree;
    BatteryWarning warning;
  };
  const Case cases[] = {
      {"Plenty", {{"AC", kAcOffline}, {"BAT0", kEnergyBattery}}, BatteryWarning::None},
      {"TenPercent",
       {{"AC", kAcOffline}, {"BAT0", With(kEnergyBattery, {{"energy_now", "5000000"}})}},
       BatteryWarning::Low},
      {"FivePercent",
       {{"AC", kAcOffline}, {"BAT0", With(kEnergyBattery, {{"energy_now", "2500000"}})}},
       BatteryWarning::Critical},
      {"TheBatterySaysLow",
       {{"AC", kAcOffline}, {"BAT0", With(kEnergyBattery, {{"capacity_level", "Low"}})}},
       BatteryWarning::Low},
      {"TheBatterySaysCritical",
       {{"AC", kAcOffline}, {"BAT0", With(kEnergyBattery, {{"capacity_level", "Critical"}})}},
       BatteryWarning::Critical},
      {"OnMains",
       {{"AC", kAcOnline},
        {"BAT0",
         With(kEnergyBattery, {{"energy_now", "1000000"}, {"capacity_level", "Critical"}})}},
       BatteryWarning::None},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    EXPECT_EQ(ReadPowerSupplies(Lay(folder, c.tree), 0).Warning, c.warning) << c.name;
  }
}

}  // namespace

namespace {

// Odd files where attributes belong: a pipe that nobody writes (reading it would wait for ever)
// and a huge file. Each is read without waiting and within a small bound, and counts as unknown.
TEST(OddAttributesTest, APipeOrAHugeFileIsUnknownAndCostsNothing) {
  TempFolder folder;
  Supply battery = kEnergyBattery;
  battery.erase("status");
  battery.erase("power_now");
  const std::string root = Lay(folder, {{"BAT0", battery}, {"AC", kAcOffline}});
  ASSERT_EQ(::mkfifo((root + "/BAT0/status").c_str(), 0600), 0);
  {
    std::ofstream huge(root + "/BAT0/power_now", std::ios::binary);
    huge << std::string(8 << 20, '9');
  }
  const BatteryState s = ReadPowerSupplies(root, 1234);
  EXPECT_TRUE(s.Present);
  EXPECT_EQ(s.Status, BatteryStatus::Unknown);
  EXPECT_FALSE(s.PowerW);
  EXPECT_EQ(s.EnergyWh, 40);
}

}  // namespace

namespace {

// The first battery's identity and charge limit; a driver without the limit's files cannot be
// limited, one whose end cannot be read until written can.
TEST(BatteryIdentityAndLimitTest, TheFirstBatteryTellsWhoItIsAndWhereItStopsCharging) {
  const Supply identified = With(kEnergyBattery, {{"manufacturer", "SMP"},
                                                  {"model_name", "5B10W139"},
                                                  {"serial_number", " 1234 "},
                                                  {"technology", "Li-poly"},
                                                  {"voltage_min_design", "11520000"},
                                                  {"charge_control_start_threshold", "75"},
                                                  {"charge_control_end_threshold", "80"}});
  TempFolder folder;
  const std::string root =
      Lay(folder, {{"AC", kAcOnline}, {"BAT0", identified}, {"BAT1", kChargeBattery}});
  const BatteryState state = ReadPowerSupplies(root, 0);
  EXPECT_EQ(state.Identity.Vendor, "SMP");
  EXPECT_EQ(state.Identity.Model, "5B10W139");
  EXPECT_EQ(state.Identity.Serial, " 1234");  // CheckedFigures trims what the monitor keeps
  EXPECT_EQ(state.Identity.Technology, "Li-poly");
  EXPECT_EQ(state.Identity.VoltageMinDesignV, 11.52);
  EXPECT_EQ(state.Limit.Control, ChargeLimitControl::Kernel);
  EXPECT_EQ(state.Limit.Battery, "BAT0");
  EXPECT_TRUE(state.Limit.Enabled);
  EXPECT_EQ(state.Limit.StartPercent, 75);
  EXPECT_EQ(state.Limit.EndPercent, 80);
  // The fast readings of the power leave both alone.
  const BatteryState fast = ReadPowerSupplies(root, 0, false);
  EXPECT_EQ(fast.Identity, BatteryDescription{});
  EXPECT_EQ(fast.Limit.Control, ChargeLimitControl::None);

  TempFolder plain;
  const BatteryState none = ReadPowerSupplies(Lay(plain, {{"BAT0", kEnergyBattery}}), 0);
  EXPECT_EQ(none.Limit.Control, ChargeLimitControl::None);
  EXPECT_EQ(none.Identity.Technology, "");

  // An end of 100 % is no limit; an end file that reads as nothing is one whose numbers are
  // unknown.
  TempFolder open;
  const std::string openRoot =
      Lay(open, {{"BAT0", With(kEnergyBattery, {{"charge_control_end_threshold", "100"}})},
                 {"BAT1", With(kEnergyBattery, {{"charge_control_end_threshold", ""}})}});
  EXPECT_FALSE(ReadPowerSupplies(openRoot, 0).Limit.Enabled);
  const ChargeLimit unreadable = ReadChargeLimit(openRoot, "BAT1");
  EXPECT_EQ(unreadable.Control, ChargeLimitControl::Kernel);
  EXPECT_FALSE(unreadable.EndPercent);
  EXPECT_EQ(ReadChargeLimit(openRoot, "../power_supply/BAT0").Control, ChargeLimitControl::None);
}

}  // namespace
