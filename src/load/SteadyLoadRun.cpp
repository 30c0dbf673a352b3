#include "load/SteadyLoadRun.h"

#include <cmath>

#include "platform/battery/BatteryApi.h"
#include "platform/inhibit/InhibitApi.h"
#include "platform/kernel/TimeApi.h"
#include "platform/load/LoadApi.h"

SteadyLoadRun::SteadyLoadRun(double targetW) : controller_(targetW), lastPowerAt_(CurrentTime()) {
  SetFastPowerReadings(true);
  KeepAwake("Eine Entladung mit gleichmäßiger Last läuft");
}

SteadyLoadRun::~SteadyLoadRun() {
  SetLoadDuty(0);
  SetFastPowerReadings(false);
  AllowIdle();
}

void SteadyLoadRun::Follow(const BatteryState& state) {
  const std::int64_t now = CurrentTime();
  // On mains there is nothing to hold, with a power reading or without one.
  if (state.Present && state.OnMains) {
    SetLoadDuty(0);
    lastPowerAt_ = now;
    return;
  }
  if (!state.Present || !state.PowerW) {
    // Without a reading the controller holds a duty that nothing checks any more.
    if (now - lastPowerAt_ >= kPowerLostAfterS) SetLoadDuty(0);
    return;
  }
  lastPowerAt_ = now;
  if (state.ReadAt <= lastReadAt_) return;
  lastReadAt_ = state.ReadAt;
  SetLoadDuty(controller_.Update(static_cast<double>(state.ReadAt), *state.PowerW));
}

bool SteadyLoadRun::PowerLost() const {
  return CurrentTime() - lastPowerAt_ >= kPowerLostAfterS;
}

std::string SteadyLoadRun::Note() const {
  if (PowerLost()) return "Leistung unbekannt, Last ruht";
  if (controller_.Reachable() == LoadController::Reach::Holding) return "";
  return std::to_string(std::lround(controller_.TargetW())) + " W nicht erreichbar";
}
