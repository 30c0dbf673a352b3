#include "platform/inhibit/InhibitApi.h"

#include "platform/inhibit/AwakeKeeper.h"
#include "platform/kernel/ServiceSlot.h"

void KeepAwake(const char* reason) {
  ServiceSlot<AwakeKeeper>::Get().Keep(reason);
}

void AllowIdle() {
  ServiceSlot<AwakeKeeper>::Get().Allow();
}

bool KeepingAwake() {
  return ServiceSlot<AwakeKeeper>::Get().Keeping();
}
