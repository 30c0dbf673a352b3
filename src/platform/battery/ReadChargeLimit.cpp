/*
 * Reads the kernel's charge threshold files for one battery folder into a ChargeLimit. An unsafe
 * name, or a folder without a regular end threshold file, gives a limit with Control None.
 */
#include "platform/battery/ReadChargeLimit.h"

#include <sys/stat.h>

#include <filesystem>

#include "platform/battery/SupplyAttribute.h"

namespace {

std::optional<int> Percent(const std::filesystem::path& supply, const char* name) {
  const std::optional<long long> value = SupplyNumber(supply, name);
  if (!value || *value < 0 || *value > 100) return std::nullopt;
  return static_cast<int>(*value);
}

}  // namespace

ChargeLimit ReadChargeLimit(const std::string& folder, const std::string& battery) {
  ChargeLimit limit;
  // A name with a slash, or one that is . or .., would reach outside the single folder under the
  // power supply folder.
  if (battery.empty() || battery.find('/') != std::string::npos || battery == "." ||
      battery == "..") {
    return limit;
  }
  const std::filesystem::path supply = std::filesystem::path(folder) / battery;
  struct stat end {};
  if (::stat((supply / "charge_control_end_threshold").c_str(), &end) != 0 ||
      !S_ISREG(end.st_mode)) {
    return limit;
  }
  limit.Control = ChargeLimitControl::Kernel;
  limit.Battery = battery;
  limit.EndPercent = Percent(supply, "charge_control_end_threshold");
  limit.StartPercent = Percent(supply, "charge_control_start_threshold");
  // A start file that is missing or out of range leaves StartPercent empty and does not change
  // Enabled.
  limit.Enabled = limit.EndPercent && *limit.EndPercent < 100;
  return limit;
}
