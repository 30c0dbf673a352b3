#include "platform/load/LoadApi.h"

#include "platform/kernel/ServiceSlot.h"
#include "platform/load/SteadyLoad.h"

void SetLoadDuty(double duty) {
  ServiceSlot<SteadyLoad>::Get().Set(duty);
}

double GetLoadDuty() {
  return ServiceSlot<SteadyLoad>::Get().Get();
}
