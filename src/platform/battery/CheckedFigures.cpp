#include "platform/battery/CheckedFigures.h"

#include <cmath>
#include <optional>

namespace {

// Far beyond a laptop's battery, well within what a broken driver reports.
constexpr double kMostEnergyWh = 1000;
constexpr double kMostPowerW = 1000;
constexpr double kMostVoltageV = 100;
constexpr int kMostCycles = 100000;

void Bound(std::optional<double>& figure, double most) {
  if (figure && !(std::isfinite(*figure) && *figure >= 0 && *figure <= most)) figure.reset();
}

}  // namespace

BatteryState CheckedFigures(BatteryState state) {
  Bound(state.Percent, 100);
  Bound(state.EnergyWh, kMostEnergyWh);
  Bound(state.EnergyFullWh, kMostEnergyWh);
  Bound(state.EnergyDesignWh, kMostEnergyWh);
  Bound(state.PowerW, kMostPowerW);
  Bound(state.VoltageV, kMostVoltageV);
  if (state.CycleCount && (*state.CycleCount < 0 || *state.CycleCount > kMostCycles))
    state.CycleCount.reset();
  return state;
}
