#pragma once

#include <vector>

#include "platform/notify/DesktopNotification.h"

// Every notification the program asked for, oldest first: the platform context keeps it for
// tests to read back.
struct NotificationLog {
  std::vector<DesktopNotification> Shown;
};
