#pragma once

#include <functional>

#include "platform/notify/DesktopNotification.h"

// What takes a notification to the desktop: the session bus's notification service for the
// program (SessionBusSender), nothing for a scripted user, or a test's own, through the
// platform context's slot.
struct NotificationSender {
  std::function<void(const DesktopNotification&)> Send;
};

// Sends to org.freedesktop.Notifications on the session bus without waiting for the answer.
NotificationSender SessionBusSender();
