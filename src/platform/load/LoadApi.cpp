/*
 * Both calls pass straight to the core of the current platform.
 */
#include "platform/load/LoadApi.h"

#include "platform/core/PlatformCore.h"

void SetLoadDuty(double duty) {
  Platform::Current().Core().SetLoadDuty(duty);
}

double GetLoadDuty() {
  return Platform::Current().Core().LoadDuty();
}
