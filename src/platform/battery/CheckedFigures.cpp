#include "platform/battery/CheckedFigures.h"

#include <cmath>
#include <optional>
#include <string>

namespace {

// Far beyond a laptop's battery, well within what a broken driver reports.
constexpr double kMostEnergyWh = 1000;
constexpr double kMostPowerW = 1000;
constexpr double kMostVoltageV = 100;
constexpr int kMostCycles = 100000;

void Bound(std::optional<double>& figure, double most) {
  if (figure && !(std::isfinite(*figure) && *figure >= 0 && *figure <= most)) figure.reset();
}

// A battery's text as the program keeps it: printable ASCII alone, at most 64 characters, so
// that an odd driver's bytes never reach a file, a label or a database as anything else.
void Printable(std::string& text) {
  constexpr size_t kMostTextChars = 64;
  std::string kept;
  for (char c : text) {
    if (c >= 0x20 && c < 0x7f) kept += c;
  }
  while (!kept.empty() && kept.back() == ' ') kept.pop_back();
  kept.erase(0, kept.find_first_not_of(' '));
  if (kept.size() > kMostTextChars) kept.resize(kMostTextChars);
  text = kept;
}

void Percent(std::optional<int>& percent) {
  if (percent && (*percent < 0 || *percent > 100)) percent.reset();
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
  for (std::string* text : {&state.Identity.Vendor, &state.Identity.Model, &state.Identity.Serial,
                            &state.Identity.Technology}) {
    Printable(*text);
  }
  Bound(state.Identity.VoltageMinDesignV, kMostVoltageV);
  Percent(state.Limit.StartPercent);
  Percent(state.Limit.EndPercent);
  return state;
}
