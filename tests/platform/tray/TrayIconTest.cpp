// The tray icon under a scripted user: shown only where the desktop has a tray, updated in
// place, and taken away.

#include <gtest/gtest.h>

#include "platform/context/Platform.h"
#include "platform/tray/TrayApi.h"

namespace {

TEST(TrayIcon, ShownOnlyWithATrayUpdatedInPlaceAndTakenAway) {
  Platform platform{{.manualClock = true, .startSeconds = 1'000'000, .scriptedUser = true}};
  TrayIcon icon;
  icon.ToolTip = "Zellwart\n80 %";

  platform.SetTrayAvailable(false);
  EXPECT_FALSE(TrayAvailable());
  ShowTrayIcon(0, icon);
  EXPECT_FALSE(TrayIconShown());

  platform.SetTrayAvailable(true);
  ShowTrayIcon(0, icon);
  ASSERT_TRUE(TrayIconShown());
  icon.ToolTip = "Zellwart\n79 %";
  ShowTrayIcon(0, icon);
  ASSERT_TRUE(platform.ShownTrayIcon().has_value());
  EXPECT_EQ(platform.ShownTrayIcon()->ToolTip, "Zellwart\n79 %");

  RemoveTrayIcon();
  EXPECT_FALSE(TrayIconShown());
  EXPECT_FALSE(platform.ShownTrayIcon().has_value());
  RemoveTrayIcon();  // nothing shown: nothing happens
  EXPECT_FALSE(TrayIconShown());
}

}  // namespace
