#include "platform/battery/BatteryMonitor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

// A source that reports whatever the test hands it.
class StandInSource : public BatterySource {};

class BatteryMonitorTest : public ::testing::Test {
 protected:
  BatteryMonitorTest()
      : monitor([this](HWND window) { told.push_back(window); }), window(HwndOf(7)) {
    monitor.SetNotifyWindow(window);
  }

  static HWND HwndOf(std::uintptr_t id) { return reinterpret_cast<HWND>(id); }

  // Starts a stand-in first source; the fallback's reports go to fallbackReport.
  void Start() {
    monitor.StartSource(
        [this](BatterySource::Report report, BatterySource::Unavailable unavailable) {
          firstReport = std::move(report);
          firstUnavailable = std::move(unavailable);
          return std::make_unique<StandInSource>();
        },
        [this](BatterySource::Report report, BatterySource::Unavailable) {
          fallbackReport = std::move(report);
          return std::make_unique<StandInSource>();
        });
  }

  static BatteryState Discharging() {
    BatteryState s;
    s.Present = true;
    s.OnMains = false;
    s.Status = BatteryStatus::Full;
    s.Percent = 100;
    return s;
  }

  std::vector<HWND> told;
  BatteryMonitor monitor;
  HWND window;
  BatterySource::Report firstReport;
  BatterySource::Unavailable firstUnavailable;
  BatterySource::Report fallbackReport;
};

TEST_F(BatteryMonitorTest, AChangeOfOnlyTheMainsIsTold) {
  Start();
  BatteryState unplugged = Discharging();
  firstReport(unplugged);
  ASSERT_EQ(told.size(), 1u);
  // A full battery stays full on unplug: only the mains differ.
  BatteryState plugged = unplugged;
  plugged.OnMains = true;
  firstReport(plugged);
  EXPECT_EQ(told, (std::vector<HWND>{window, window}));
  EXPECT_TRUE(monitor.State().OnMains);
  // The same reading again is no news.
  firstReport(plugged);
  EXPECT_EQ(told.size(), 2u);
}

TEST_F(BatteryMonitorTest, TheFallbackReadsOnceTheFirstSourceGivesUp) {
  Start();
  firstUnavailable();
  ASSERT_TRUE(fallbackReport);
  fallbackReport(Discharging());
  EXPECT_EQ(told.size(), 1u);
  EXPECT_TRUE(monitor.State().Present);
}

TEST_F(BatteryMonitorTest, AStandInStateHidesTheReadingsUntilItGoes) {
  Start();
  BatteryState standIn = Discharging();
  standIn.Percent = 40;
  monitor.SetOverride(standIn);
  EXPECT_EQ(told.size(), 1u);
  firstReport(Discharging());
  EXPECT_EQ(told.size(), 1u);
  EXPECT_EQ(monitor.State().Percent, 40);
  monitor.SetOverride(std::nullopt);
  EXPECT_EQ(told.size(), 2u);
  EXPECT_EQ(monitor.State().Percent, 100);
}

}  // namespace
