#include "platform/battery/BatteryMonitor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/context/Platform.h"

namespace {

// A source that reports whatever the test hands it, and counts the stand-ins alive.
class StandInSource : public BatterySource {
 public:
  explicit StandInSource(int& alive) : alive_(alive) { ++alive_; }
  ~StandInSource() override { --alive_; }
  void Poll() override { ++polls; }

  int polls = 0;

 private:
  int& alive_;
};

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
          auto source = std::make_unique<StandInSource>(sources);
          firstSource = source.get();
          return source;
        },
        [this](BatterySource::Report report, BatterySource::Unavailable) {
          fallbackReport = std::move(report);
          ++fallbacksMade;
          auto source = std::make_unique<StandInSource>(sources);
          fallbackSource = source.get();
          return source;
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

  // The clock that stamps the unknown state when the first source stops reading.
  Platform platform{{.manualClock = true, .startSeconds = 1797422400, .scriptedUser = true}};
  std::vector<HWND> told;
  BatteryMonitor monitor;
  HWND window;
  BatterySource::Report firstReport;
  BatterySource::Unavailable firstUnavailable;
  BatterySource::Report fallbackReport;
  int sources = 0;
  int fallbacksMade = 0;
  StandInSource* firstSource = nullptr;
  StandInSource* fallbackSource = nullptr;  // the latest made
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

// The fast readings of a steady load pass the bounds of every reading: an absurd power is no
// power, and the other source's stands in for it; none at all does the same.
TEST_F(BatteryMonitorTest, AFastPowerBeyondReasonLeavesTheOtherSourcesPower) {
  Start();
  BatteryState usual = Discharging();
  usual.PowerW = 10;
  firstReport(usual);
  const struct {
    const char* name;
    std::optional<double> fastW;
    double shownW;
  } cases[] = {
      {"sensible", 12.5, 12.5},           {"absurd", 5e9, 10},        {"sensible again", 11, 11},
      {"not a number", std::nan(""), 10}, {"none", std::nullopt, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BatteryState fast = Discharging();
    fast.PowerW = c.fastW;
    fast.ReadAt = 5;
    monitor.ReportFast(fast);
    ASSERT_TRUE(monitor.State().PowerW);
    EXPECT_EQ(*monitor.State().PowerW, c.shownW);
  }
}

TEST_F(BatteryMonitorTest, TheFallbackReadsOnceTheFirstSourceGivesUp) {
  Start();
  firstUnavailable();
  ASSERT_TRUE(fallbackReport);
  fallbackReport(Discharging());
  EXPECT_EQ(told.size(), 1u);
  EXPECT_TRUE(monitor.State().Present);
}

// The program's minute goes to the source that reads now, which polls if it has to.
TEST_F(BatteryMonitorTest, TheMinutesPollGoesToTheSourceThatReads) {
  Start();
  firstReport(Discharging());
  monitor.Poll();
  EXPECT_EQ(firstSource->polls, 1);
  firstUnavailable();
  ASSERT_NE(fallbackSource, nullptr);
  monitor.Poll();
  EXPECT_EQ(firstSource->polls, 1);
  EXPECT_EQ(fallbackSource->polls, 1);
}

// The first source stops reading (UPower leaving the bus) and reads again later: its last
// figures are dropped at once, the fallback speaks meanwhile, and goes once the first is back.
TEST_F(BatteryMonitorTest, TheFirstSourceLeavingAndComingBack) {
  Start();
  BatteryState first = Discharging();
  first.Percent = 80;
  firstReport(first);
  ASSERT_EQ(monitor.State().Percent, 80);

  platform.AdvanceSeconds(90);
  firstUnavailable();
  EXPECT_FALSE(monitor.State().Present);
  EXPECT_FALSE(monitor.State().Percent.has_value());
  EXPECT_EQ(monitor.State().ReadAt, 1797422400 + 90);
  EXPECT_EQ(told.size(), 2u);
  EXPECT_EQ(sources, 2);
  BatteryState kernel = Discharging();
  kernel.Percent = 42;
  fallbackReport(kernel);
  EXPECT_EQ(monitor.State().Percent, 42);

  firstReport(first);
  EXPECT_EQ(monitor.State().Percent, 80);
  EXPECT_EQ(sources, 1) << "the fallback stays after the first is back";

  // Leaving again makes a fresh fallback; the first stays all along.
  firstUnavailable();
  EXPECT_FALSE(monitor.State().Present);
  EXPECT_EQ(fallbacksMade, 2);
  EXPECT_EQ(sources, 2);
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
