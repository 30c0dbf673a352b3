#include "platform/sleep/SleepApi.h"

#include "platform/kernel/ServiceSlot.h"
#include "platform/sleep/SleepWatch.h"

void StartSleepWatch() {
  ServiceSlot<SleepWatch>::Get().StartSystemSource();
}

void SetSleepNotifyWindow(HWND window) {
  ServiceSlot<SleepWatch>::Get().SetNotifyWindow(window);
}

void AnnounceSleep(bool sleeping) {
  ServiceSlot<SleepWatch>::Get().Announce(sleeping);
}
