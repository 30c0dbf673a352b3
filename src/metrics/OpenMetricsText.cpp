/*
 * Renders the fleet figures as OpenMetrics text: each figure becomes a Sample with its label text
 * and optional value, AppendFamily writes a gauge family only when some sample has a value, and
 * the text closes with the end marker.
 */
#include "metrics/OpenMetricsText.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

namespace {

std::string Number(double value) {
  // Non-finite values use the spellings NaN, +Inf and -Inf that the format expects; all others are
  // printed with 17 significant digits so they read back as the same double, so 0.9 is written as
  // 0.90000000000000002.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "+Inf" : "-Inf";
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

struct Sample {
  std::string Labels;  // as they stand between the braces; empty for none
  std::optional<double> Value;
};

// One metric family: its description lines, then its samples. A family without any known
// sample is left out as a whole.
void AppendFamily(std::string& out, const char* name, const char* unit, const char* help,
                  const std::vector<Sample>& samples) {
  // The sample lines are gathered first so that the TYPE, UNIT and HELP lines appear only above at
  // least one sample.
  std::string lines;
  for (const Sample& sample : samples) {
    if (!sample.Value) continue;
    lines += name;
    if (!sample.Labels.empty()) lines += "{" + sample.Labels + "}";
    lines += " " + Number(*sample.Value) + "\n";
  }
  if (lines.empty()) return;
  out += std::string("# TYPE ") + name + " gauge\n";
  if (unit) out += std::string("# UNIT ") + name + " " + unit + "\n";
  out += std::string("# HELP ") + name + " " + help + "\n";
  out += lines;
}

std::string Label(const char* name, std::string_view value) {
  return std::string(name) + "=\"" + EscapeLabelValue(value) + "\"";
}

template <typename T>
std::optional<double> AsDouble(const std::optional<T>& value) {
  return value ? std::optional<double>(static_cast<double>(*value)) : std::nullopt;
}

}  // namespace

// Backslash, double quote and line feed become two-character escapes, so a value cannot end the
// quoted label or the line early.
std::string EscapeLabelValue(std::string_view value) {
  std::string escaped;
  escaped.reserve(value.size());
  for (char c : value) {
    if (c == '\\') {
      escaped += "\\\\";
    } else if (c == '"') {
      escaped += "\\\"";
    } else if (c == '\n') {
      escaped += "\\n";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

std::string OpenMetricsText(const FleetFigures& figures) {
  std::string out;
  // An information gauge: its value is always 1, with the version and folder carried as labels.
  AppendFamily(out, "zellwart_program", nullptr,
               "The program's version and the folder of its logs.",
               {{Label("version", figures.Version) + "," + Label("folder", figures.Folder), 1.0}});

  const std::pair<const char*, const ModeFigures*> modes[] = {{"countdown", &figures.Countdown},
                                                              {"discharge", &figures.Discharge}};
  std::vector<Sample> runs, last, average;
  for (const auto& [mode, m] : modes) {
    // Runs is an int and never empty, so zellwart_runs always has both mode samples, with 0 for an
    // empty log.
    runs.push_back({Label("mode", mode), m->Runs});
    last.push_back({Label("mode", mode), AsDouble(m->LastMinutes)});
    average.push_back({Label("mode", mode), m->AverageMinutes});
  }
  AppendFamily(out, "zellwart_runs", nullptr, "Runs kept in the log of the mode.", runs);
  AppendFamily(out, "zellwart_last_run_minutes", "minutes", "Minutes of the mode's newest run.",
               last);
  AppendFamily(out, "zellwart_average_run_minutes", "minutes",
               "Average minutes of the runs in the mode's log.", average);

  // The battery's samples name it by its model and serial, where it tells them.
  std::string battery;
  // When either name is known both labels are written, the unknown one as an empty string; with
  // neither, the battery samples have no braces.
  if (!figures.BatteryModel.empty() || !figures.BatterySerial.empty()) {
    battery = Label("model", figures.BatteryModel) + "," + Label("serial", figures.BatterySerial);
  }
  AppendFamily(out, "zellwart_battery_full_design_ratio", "ratio",
               "Energy of the full battery as a share of its design energy.",
               {{battery, figures.FullDesignRatio}});
  AppendFamily(out, "zellwart_battery_cycle_count", nullptr, "Charge cycles the battery reports.",
               {{battery, AsDouble(figures.CycleCount)}});
  AppendFamily(out, "zellwart_battery_charge_ratio", "ratio", "Charge of the battery, 0 to 1.",
               {{battery, figures.ChargeRatio}});
  AppendFamily(out, "zellwart_battery_power_watts", "watts",
               "Power the battery gives or takes in now.", {{battery, figures.PowerW}});
  // The estimate is in minutes but the metric is in seconds: 90 minutes becomes 5400.
  const std::optional<double> remainingSeconds =
      figures.RemainingMinutes ? std::optional<double>(*figures.RemainingMinutes * 60.0)
                               : std::nullopt;
  AppendFamily(out, "zellwart_battery_remaining_seconds", "seconds",
               "Estimated time until the battery is empty.", {{battery, remainingSeconds}});
  out += "# EOF\n";
  return out;
}
