#pragma once

#include "platform/notify/DesktopNotification.h"

// Shows a notification of the desktop. Returns at once; where there is no session bus or no
// notification service, nothing is shown and nothing fails. The platform context's sender
// takes it there (none for a scripted user); tests read the notifications from the context.
void ShowNotification(const DesktopNotification& notification);
