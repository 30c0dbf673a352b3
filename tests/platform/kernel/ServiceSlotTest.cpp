// One subsystem on its own: a test installs just that instance, without a platform context.

#include "platform/kernel/ServiceSlot.h"

#include <gtest/gtest.h>

#include "platform/battery/BatteryApi.h"
#include "platform/battery/BatteryMonitor.h"

namespace {

TEST(ServiceSlot, AScopeLendsOneSubsystemToItsFreeFunctionsAndGivesTheSlotBack) {
  ASSERT_FALSE(ServiceSlot<BatteryMonitor>::Installed());
  int told = 0;
  BatteryMonitor monitor([&told](HWND) { ++told; });
  {
    const ServiceSlot<BatteryMonitor>::Scope scope(monitor);
    SetBatteryNotifyWindow(reinterpret_cast<HWND>(1));
    BatteryState state;
    state.Present = true;
    state.Percent = 42;
    SetBatteryOverride(state);
    EXPECT_EQ(GetBatteryState().Percent, 42);
    EXPECT_EQ(told, 1);
    // A scope inside keeps its own instance and hands the outer one back.
    BatteryMonitor inner([](HWND) {});
    {
      const ServiceSlot<BatteryMonitor>::Scope innerScope(inner);
      EXPECT_FALSE(GetBatteryState().Present);
    }
    EXPECT_EQ(GetBatteryState().Percent, 42);
  }
  EXPECT_FALSE(ServiceSlot<BatteryMonitor>::Installed());
}

}  // namespace
