/*
 * Passes when a manually clocked Platform is built, pumps its messages once and is destroyed.
 */
#include <gtest/gtest.h>

#include "platform/Platform.h"

TEST(PlatformSmoke, CreatesAndTearsDown) {
  Platform platform({.manualClock = true, .startSeconds = 0});
  platform.ProcessMessages();
}
