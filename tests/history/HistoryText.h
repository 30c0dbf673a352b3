#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "history/HistoryRecords.h"

// A history run in one line, so that a failing test shows the whole run:
// "12:00:00-12:02:30 mains_back 2 min | 90% 45Wh -> 87.5% 44.5Wh | 50/57Wh 321 cycles | 12W".
// Times are shown from the hour on when the run is on 16 December 2026; empty figures as "-".
inline std::string HistoryText(const HistoryRun& run) {
  const auto time = [](const std::optional<std::string>& at) -> std::string {
    if (!at) return "-";
    return at->rfind("2026-12-16T", 0) == 0 ? at->substr(11) : *at;
  };
  const auto figure = [](std::optional<double> value, const char* unit) -> std::string {
    if (!value) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%g%s", *value, unit);
    return text;
  };
  const char* ends[] = {"stopped", "mains_back", "quit", "cut_off"};
  return time(run.StartedAt) + "-" + time(run.EndedAt) + " " +
         (run.End ? ends[static_cast<int>(*run.End)] : "running") + " " +
         std::to_string(run.Minutes) + " min | " + figure(run.PercentStart, "%") + " " +
         figure(run.EnergyStartWh, "Wh") + " -> " + figure(run.PercentEnd, "%") + " " +
         figure(run.EnergyEndWh, "Wh") + " | " + figure(run.EnergyFullWh, "") + "/" +
         figure(run.EnergyDesignWh, "Wh") + " " +
         (run.CycleCount ? std::to_string(*run.CycleCount) : "-") + " cycles | " +
         figure(run.AveragePowerW, "W");
}
