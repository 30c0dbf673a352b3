#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "history/HistoryStore.h"

// A history database written the way the program writes it, for tests of what it shows.
class SampleHistory {
 public:
  explicit SampleHistory(const std::string& path);

  // A run of the mode started at `start` (calendar seconds) with one minute record a minute
  // for each (percent, watts) pair, ended 10 s after its last record; energies in Wh at its
  // start and end, empty for none. Returns its id.
  std::int64_t Run(int mode, std::int64_t start,
                   const std::vector<std::pair<double, double>>& minutes,
                   std::optional<double> energyStart = {}, std::optional<double> energyEnd = {});
  // The wear sample of the day of `at`.
  void Wear(std::int64_t at, double fullWh, double designWh);

  HistoryStore Store;
};
