#include "load/SteadyLoadRun.h"

#include <cmath>

#include "platform/battery/BatteryApi.h"
#include "platform/inhibit/InhibitApi.h"
#include "platform/load/LoadApi.h"

SteadyLoadRun::SteadyLoadRun(double targetW) : controller_(targetW) {
  SetFastPowerReadings(true);
  KeepAwake("Eine Entladung mit gleichmäßiger Last läuft");
}

SteadyLoadRun::~SteadyLoadRun() {
  SetLoadDuty(0);
  SetFastPowerReadings(false);
  AllowIdle();
}

void SteadyLoadRun::Follow(const BatteryState& state) {
  if (!state.Present || !state.PowerW || state.ReadAt <= lastReadAt_) return;
  lastReadAt_ = state.ReadAt;
  if (state.OnMains) {
    SetLoadDuty(0);
    return;
  }
  SetLoadDuty(controller_.Update(static_cast<double>(state.ReadAt), *state.PowerW));
}

std::string SteadyLoadRun::Note() const {
  if (controller_.Reachable() == LoadController::Reach::Holding) return "";
  return std::to_string(std::lround(controller_.TargetW())) + " W nicht erreichbar";
}
