#include "history/RuntimeAtLoad.h"

namespace {

// The energy a run would have drawn from the whole charge.
std::optional<double> EnergyAtFullCharge(const HistoryRun& run) {
  if (run.Load.EnergyUsedWh && run.PercentStart && run.PercentEnd) {
    const double used = *run.PercentStart - *run.PercentEnd;
    // Below a percent the scale would mostly be the rounding of the battery's percent.
    if (used >= 1) return *run.Load.EnergyUsedWh * 100 / used;
  }
  return run.EnergyFullWh;
}

std::optional<double> Mean(double sum, int count) {
  if (count == 0) return std::nullopt;
  return sum / count;
}

}  // namespace

RuntimeAtLoad ComputeRuntimeAtLoad(const std::vector<LoggedRun>& runs, double targetW) {
  double atTarget = 0, atOwn = 0;
  int steadyRuns = 0, runsWithEnergy = 0;
  for (const LoggedRun& logged : runs) {
    if (!logged.Run) continue;
    const HistoryRun& run = *logged.Run;
    if (run.Load.Kind == LoadKind::Steady && targetW > 0) {
      if (std::optional<double> full = EnergyAtFullCharge(run)) {
        atTarget += *full / targetW * 60;
        ++steadyRuns;
      }
    }
    const std::optional<double> power =
        run.Load.MeasuredPowerW ? run.Load.MeasuredPowerW : run.AveragePowerW;
    if (run.EnergyFullWh && power && *power > 0) {
      atOwn += *run.EnergyFullWh / *power * 60;
      ++runsWithEnergy;
    }
  }
  return {Mean(atTarget, steadyRuns), Mean(atOwn, runsWithEnergy)};
}
