#include "metrics/OpenMetricsText.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

namespace {

std::string Number(double value) {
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

// U+FFFD, which stands for a byte that is not part of valid UTF-8: a collector rejects the whole
// file for one such byte (a folder named in another encoding).
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The length of the valid UTF-8 character that text begins with, or 0 when it begins with none
// (a stray continuation byte, a cut sequence, an overlong form, a surrogate, beyond U+10FFFF).
size_t Utf8Length(std::string_view text) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  size_t length = 0;
  unsigned char low = 0x80;  // the bounds of the second byte, which rule out the invalid forms
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

std::string Label(const char* name, std::string_view value) {
  return std::string(name) + "=\"" + EscapeLabelValue(value) + "\"";
}

template <typename T>
std::optional<double> AsDouble(const std::optional<T>& value) {
  return value ? std::optional<double>(static_cast<double>(*value)) : std::nullopt;
}

}  // namespace

std::string EscapeLabelValue(std::string_view value) {
  std::string escaped;
  escaped.reserve(value.size());
  for (size_t at = 0; at < value.size();) {
    const char c = value[at];
    const size_t length = Utf8Length(value.substr(at));
    if (c == '\\') {
      escaped += "\\\\";
    } else if (c == '"') {
      escaped += "\\\"";
    } else if (c == '\n') {
      escaped += "\\n";
    } else if (length == 0) {
      escaped += kReplacement;
    } else {
      escaped.append(value.substr(at, length));
    }
    at += length == 0 ? 1 : length;
  }
  return escaped;
}

std::string OpenMetricsText(const FleetFigures& figures) {
  std::string out;
  AppendFamily(out, "zellwart_program", nullptr,
               "The program's version and the folder of its logs.",
               {{Label("version", figures.Version) + "," + Label("folder", figures.Folder), 1.0}});

  const std::pair<const char*, const ModeFigures*> modes[] = {{"countdown", &figures.Countdown},
                                                              {"discharge", &figures.Discharge}};
  std::vector<Sample> runs, last, average;
  for (const auto& [mode, m] : modes) {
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
  const std::optional<double> remainingSeconds =
      figures.RemainingMinutes ? std::optional<double>(*figures.RemainingMinutes * 60.0)
                               : std::nullopt;
  AppendFamily(out, "zellwart_battery_remaining_seconds", "seconds",
               "Estimated time until the battery is empty.", {{battery, remainingSeconds}});
  out += "# EOF\n";
  return out;
}
