#include "platform/battery/SysfsPolling.h"

#include <gtest/gtest.h>

namespace {

// At rest nothing but an event may wake the program: a poll only while a battery runs the
// machine, or when there are no events at all.
TEST(SysfsPollingTest, PollsOnlyOnBatteryOrWithoutEvents) {
  struct Case {
    const char* name;
    bool present, onMains, eventsArrive, polled;
  };
  for (const Case& c : {Case{"no power supply", false, false, true, false},
                        Case{"mains only", false, true, true, false},
                        Case{"battery on the mains", true, true, true, false},
                        Case{"battery running the machine", true, false, true, true},
                        Case{"no events, no power supply", false, false, false, true},
                        Case{"no events, on the mains", true, true, false, true}}) {
    SCOPED_TRACE(c.name);
    BatteryState state;
    state.Present = c.present;
    state.OnMains = c.onMains;
    EXPECT_EQ(SysfsPollWanted(state, c.eventsArrive), c.polled);
  }
}

}  // namespace
