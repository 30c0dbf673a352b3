/*
 * Polling is wanted without events, or when a present battery runs off the mains.
 */
#include "platform/battery/SysfsPolling.h"

bool SysfsPollWanted(const BatteryState& state, bool eventsArrive) {
  return !eventsArrive || (state.Present && !state.OnMains);
}
