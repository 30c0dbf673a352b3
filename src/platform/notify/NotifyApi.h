#pragma once

#include "platform/notify/DesktopNotification.h"

// Shows a notification of the desktop. Returns at once; where there is no session bus or no
// notification service, nothing is shown and nothing fails. Under the manual clock nothing is
// sent; tests read the notifications from the platform context.
void ShowNotification(const DesktopNotification& notification);
