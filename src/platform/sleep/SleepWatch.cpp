#include "platform/sleep/SleepWatch.h"

#include "platform/battery/BatteryApi.h"
#include "platform/core/PlatformCore.h"
#include "platform/sleep/LogindSleepSource.h"
#include "platform/sleep/SleepApi.h"

SleepWatch::SleepWatch() = default;
SleepWatch::~SleepWatch() = default;

void SleepWatch::StartSystemSource() {
  if (logind_) return;
  logind_ = std::make_unique<LogindSleepSource>([this](bool sleeping) { Announce(sleeping); });
}

void SleepWatch::Announce(bool sleeping) {
  if (sleeping == sleeping_) return;
  sleeping_ = sleeping;
  if (window_) {
    Platform::Current().Core().SendInput(window_, WM_POWERBROADCAST,
                                         sleeping ? PBT_APMSUSPEND : PBT_APMRESUMESUSPEND, 0);
  }
}
