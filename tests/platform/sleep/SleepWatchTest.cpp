// The system's announcements of sleep reach the sleep window at once, each change once.

#include <gtest/gtest.h>

#include <vector>

#include "platform/context/Api.h"
#include "platform/context/Platform.h"
#include "platform/sleep/SleepApi.h"
#include "platform/window/TWindow.h"

namespace {

class SleepWindow : public TWindow {
 public:
  explicit SleepWindow(std::vector<WPARAM>& heard) : TWindow(nullptr, "sleep"), heard_(heard) {}
  const ResponseTable& Responses() const override { return Table(); }
  static const ResponseTable& Table() {
    static const ResponseTable table(&TWindow::Table(),
                                     {OnMessage(WM_POWERBROADCAST, &SleepWindow::WMPower)});
    return table;
  }

 private:
  void WMPower(TMessage& msg) { heard_.push_back(msg.WParam); }
  std::vector<WPARAM>& heard_;
};

TEST(SleepWatch, EachChangeIsSentAtOnceToTheSleepWindowAndARepeatIsNot) {
  Platform platform{{.manualClock = true, .startSeconds = 1'000'000, .scriptedUser = true}};
  std::vector<WPARAM> heard;
  auto* window = new SleepWindow(heard);
  window->Create();
  SetSleepNotifyWindow(window->HWindow);

  // Sent, not posted: the window has heard before the announcement returns, so that its
  // handler runs before the machine sleeps.
  AnnounceSleep(true);
  EXPECT_EQ(heard, (std::vector<WPARAM>{PBT_APMSUSPEND}));
  AnnounceSleep(true);
  AnnounceSleep(false);
  AnnounceSleep(false);
  EXPECT_EQ(heard, (std::vector<WPARAM>{PBT_APMSUSPEND, PBT_APMRESUMESUSPEND}));

  SetSleepNotifyWindow(0);
  AnnounceSleep(true);
  EXPECT_EQ(heard.size(), 2u);
  delete window;
}

}  // namespace
