#pragma once

#include <optional>
#include <string>

// What one copy of the program tells a fleet's collector: its runs and its battery. A figure
// the copy does not know is empty and left out of the export.
struct ModeFigures {
  int Runs = 0;
  std::optional<int> LastMinutes;        // the newest run's minutes
  std::optional<double> AverageMinutes;  // over every run of the log
};

struct FleetFigures {
  std::string Version;
  std::string Folder;  // the folder of the logs
  ModeFigures Countdown;
  ModeFigures Discharge;
  std::optional<double> FullDesignRatio;  // full energy over design energy
  std::optional<int> CycleCount;
  std::optional<double> ChargeRatio;  // 0 to 1
  std::optional<double> PowerW;
  std::optional<double> RemainingMinutes;
  // Which battery the figures are of, where it tells: labels of the battery's samples.
  std::string BatteryModel;
  std::string BatterySerial;
};
