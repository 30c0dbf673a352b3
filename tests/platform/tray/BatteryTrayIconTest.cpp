// The tray icon drawn at the battery's charge: filled from the bottom to the level, red when
// low, a bolt while charging.

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include "platform/context/Platform.h"
#include "platform/tray/TrayIconPeer.h"

namespace {

QImage Drawn(int level, bool charging) {
  return TrayIconPeer::BatteryIcon(level, charging).pixmap(32, 32).toImage();
}

bool Greenish(QColor c) {
  return c.green() > 120 && c.red() < 100;
}
bool Reddish(QColor c) {
  return c.red() > 150 && c.green() < 80;
}

TEST(BatteryTrayIcon, FilledToTheLevelRedWhenLowWithABoltWhileCharging) {
  Platform platform{{.manualClock = true, .startSeconds = 1'000'000, .scriptedUser = true}};
  const QImage half = Drawn(50, false);
  // Inside the body, near its bottom and near its top (columns clear of the bolt).
  EXPECT_TRUE(Greenish(half.pixelColor(10, 26)));
  EXPECT_FALSE(Greenish(half.pixelColor(10, 9)));
  EXPECT_TRUE(Greenish(Drawn(100, false).pixelColor(10, 9)));
  EXPECT_TRUE(Reddish(Drawn(10, false).pixelColor(10, 27)));
  const QColor bolt = Drawn(50, true).pixelColor(16, 17);
  EXPECT_GT(bolt.red(), 200);
  EXPECT_GT(bolt.green(), 150);
  EXPECT_LT(bolt.blue(), 100);
}

}  // namespace
