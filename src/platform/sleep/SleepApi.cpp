/*
 * Forwards each call to the SleepWatch of the current platform's core, so callers need no handle
 * to it.
 */
#include "platform/sleep/SleepApi.h"

#include "platform/core/PlatformCore.h"
#include "platform/sleep/SleepWatch.h"

void StartSleepWatch() {
  Platform::Current().Core().Sleep().StartSystemSource();
}

void SetSleepNotifyWindow(HWND window) {
  Platform::Current().Core().Sleep().SetNotifyWindow(window);
}

void AnnounceSleep(bool sleeping) {
  Platform::Current().Core().Sleep().Announce(sleeping);
}
