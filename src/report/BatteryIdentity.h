#pragma once

#include <optional>
#include <string>

// What the report says of the machine and its battery: texts as the machine told them (escaped
// only when written), figures where known. An empty text or figure leaves its row out.
struct BatteryIdentity {
  std::string MachineVendor;
  std::string MachineModel;
  std::string Vendor;
  std::string Model;
  std::string Serial;
  std::string Technology;
  std::optional<int> CycleCount;
  std::optional<double> EnergyFullWh;
  std::optional<double> EnergyDesignWh;
  // The charge limit the battery is held at: charging starts below the first and stops at the
  // second (percent).
  std::optional<int> ChargeStartPercent;
  std::optional<int> ChargeLimitPercent;
};

// A capacity that a run measured: the energy from full to empty it drew, on its day.
struct MeasuredCapacity {
  std::string Day;  // local date, "2026-12-16"
  double EnergyWh = 0;
};
