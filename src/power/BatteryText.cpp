/*
 * Turns a BatteryState and a RemainingEstimate into the German strings of the status bar, the
 * low-battery notification and the battery dialog. Each public function builds its figures with
 * the helpers in the anonymous namespace: Decimal for one decimal with a comma, Percent for a
 * rounded whole percent, HoursText for h:mm, and Joined. Joined drops empty parts and puts " · "
 * between the rest. A figure the state leaves empty becomes an empty part, so it vanishes from the
 * line without leaving a doubled separator, and nothing is kept between calls.
 */
#include "power/BatteryText.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// One decimal with a comma, as German writes it.
std::string Decimal(double value) {
  char text[32];
  // %.1f rounds to one place, so 9.46 gives "9.5"; any '.' in the result is then turned into ','
  // to give "9,5".
  std::snprintf(text, sizeof text, "%.1f", value);
  std::string result = text;
  for (char& c : result) {
    if (c == '.') c = ',';
  }
  return result;
}

std::string Percent(double value) {
  char text[16];
  // lround rounds halves away from zero, so 86.5 gives "87 %"; %% writes the single percent sign.
  std::snprintf(text, sizeof text, "%d %%", static_cast<int>(std::lround(value)));
  return text;
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) {
    // Skipping empty parts lets callers pass "" for an unknown figure: {"Netz", "", "80 %"} gives
    // "Netz · 80 %".
    if (part.empty()) continue;
    if (!text.empty()) text += " · ";
    text += part;
  }
  return text;
}

const char* StatusWord(BatteryStatus status) {
  switch (status) {
    case BatteryStatus::Charging:
      return "lädt";
    case BatteryStatus::Discharging:
      return "entlädt";
    case BatteryStatus::Full:
      return "voll";
    case BatteryStatus::NotCharging:
      return "lädt nicht";
    case BatteryStatus::Unknown:
      // Unknown falls out of the switch to the empty word, which Joined then drops from the line.
      break;
  }
  return "";
}

}  // namespace

std::string HoursText(int minutes) {
  char text[32];
  // Integer division and remainder split the minutes, and %02d pads them: 192 gives "3:12 h", 27
  // gives "0:27 h".
  std::snprintf(text, sizeof text, "%d:%02d h", minutes / 60, minutes % 60);
  return text;
}

std::string BatteryStatusText(const BatteryState& state, const RemainingEstimate& left) {
  // Without a battery the status bar gets an empty string and so shows no battery part at all.
  if (!state.Present) return "";
  // On mains the power figure only matters while the battery takes some in, or gives some
  // out to a load the mains cannot carry.
  const bool draining = state.OnMains && state.Status == BatteryStatus::Discharging;
  // Off mains a known power always shows; on mains it shows only while draining or charging, so a
  // full or held battery on mains has no watts.
  const bool showPower =
      state.PowerW && (!state.OnMains || draining || state.Status == BatteryStatus::Charging);
  std::string time;
  // Each kind sets the time on its own; EstimateKind::None leaves it empty, and Joined drops it.
  if (left.Kind == EstimateKind::ToEmpty) time = HoursText(left.Minutes);
  if (left.Kind == EstimateKind::ToFull) time = "voll in " + HoursText(left.Minutes);
  if (left.Kind == EstimateKind::Settling) time = "wird ermittelt";
  // The low word appears only on battery; a warning level reported on mains is ignored.
  const bool low = !state.OnMains && state.Warning != BatteryWarning::None;
  // On mains and not charging below full: held, at a charge limit or by the firmware.
  const bool held = state.OnMains && state.Status == BatteryStatus::NotCharging;
  // "gehalten" takes the time's place: on mains at 80 % and not charging, even with a ToFull
  // estimate, the result is "Netz · 80 % · gehalten".
  return Joined({state.OnMains ? "Netz" : "", draining ? "entlädt" : "", low ? "schwach" : "",
                 state.Percent ? Percent(*state.Percent) : "",
                 showPower ? Decimal(*state.PowerW) + " W" : "", held ? "gehalten" : time});
}

std::string BatteryLowFigures(const BatteryState& state, const RemainingEstimate& left) {
  // Only a time to empty is shown here; a time to full or a settling estimate gives no time part.
  return Joined({state.Percent ? Percent(*state.Percent) : "",
                 left.Kind == EstimateKind::ToEmpty ? "noch " + HoursText(left.Minutes) : ""});
}

std::string RemainingTimeLine(const RemainingEstimate& left) {
  switch (left.Kind) {
    case EstimateKind::ToEmpty:
      return "Restzeit " + HoursText(left.Minutes);
    case EstimateKind::ToFull:
      return "voll in " + HoursText(left.Minutes);
    case EstimateKind::Settling:
      return "Restzeit wird ermittelt";
    case EstimateKind::None:
      break;
  }
  // EstimateKind::None falls out of the switch to this line.
  return "Restzeit unbekannt";
}

std::string BatteryStateLine(const BatteryState& state) {
  if (!state.Present) return "Kein Akku gefunden";
  // StatusWord is empty for Unknown and drops out; a full line reads "vom Akku · entlädt · 87 % ·
  // 41,2 Wh · 9,4 W · 11,8 V".
  return Joined({state.OnMains ? "am Netz" : "vom Akku", StatusWord(state.Status),
                 state.Percent ? Percent(*state.Percent) : "",
                 state.EnergyWh ? Decimal(*state.EnergyWh) + " Wh" : "",
                 state.PowerW ? Decimal(*state.PowerW) + " W" : "",
                 state.VoltageV ? Decimal(*state.VoltageV) + " V" : ""});
}

std::string BatteryWearLine(const BatteryState& state) {
  if (!state.Present) return "";
  std::string capacity;
  // The share needs a design energy above zero to divide by: 45.0 of 57.0 Wh gives "Kapazität 45,0
  // von 57,0 Wh (79 %)"; without a design energy only the full energy is shown.
  if (state.EnergyFullWh && state.EnergyDesignWh && *state.EnergyDesignWh > 0) {
    capacity = "Kapazität " + Decimal(*state.EnergyFullWh) + " von " +
               Decimal(*state.EnergyDesignWh) + " Wh (" +
               Percent(*state.EnergyFullWh / *state.EnergyDesignWh * 100) + ")";
  } else if (state.EnergyFullWh) {
    capacity = "Kapazität " + Decimal(*state.EnergyFullWh) + " Wh";
  }
  std::string cycles;
  if (state.CycleCount) cycles = std::to_string(*state.CycleCount) + " Ladezyklen";
  const std::string line = Joined({capacity, cycles});
  // With neither capacity nor cycles known the line says so instead of staying empty.
  return line.empty() ? "Verschleiß unbekannt" : line;
}

std::string BatteryIdentityLine(const BatteryState& state) {
  if (!state.Present) return "";
  const BatteryDescription& id = state.Identity;
  std::string maker = id.Vendor;
  // The space goes in only after a vendor, so a model alone has no leading space.
  if (!id.Model.empty()) maker += (maker.empty() ? "" : " ") + id.Model;
  const std::string line =
      Joined({maker, id.Serial.empty() ? "" : "Nr. " + id.Serial, id.Technology,
              id.VoltageMinDesignV ? "min. " + Decimal(*id.VoltageMinDesignV) + " V" : ""});
  return line.empty() ? "Akku ohne Angaben" : line;
}

std::string ChargeLimitText(const ChargeLimit& limit) {
  // The order of checks decides the text: no control wins, a missing end tells only whether the
  // limit is on, and an off limit gives "keine" before any numbers.
  if (limit.Control == ChargeLimitControl::None) return "nicht einstellbar";
  if (!limit.EndPercent) return limit.Enabled ? "an" : "unbekannt";
  if (!limit.Enabled) return "keine";
  const std::string end = std::to_string(*limit.EndPercent) + " %";
  // No start, or a start of 0 or less, shows the end alone: start 75 and end 80 give "75–80 %",
  // start 0 gives "80 %".
  if (!limit.StartPercent || *limit.StartPercent <= 0) return end;
  return std::to_string(*limit.StartPercent) + "–" + end;
}

std::string ChargeLimitLine(const BatteryState& state) {
  if (!state.Present) return "";
  return "Ladegrenze: " + ChargeLimitText(state.Limit);
}

std::string CapacityMeasureText(const BatteryState& state, int loadWatts) {
  std::string text =
      "Laden Sie den Akku voll, ziehen Sie den Netzstecker und starten Sie eine Entladung mit "
      "gleichmäßiger Last (" +
      std::to_string(loadWatts) +
      " W). Läuft sie ab 95 % oder mehr bis zur Abschaltung, misst Zellwart die Energie, die "
      "der Akku wirklich hält.";
  if (state.EnergyFullWh && loadWatts > 0) {
    // Energy over load gives hours, times 60 gives minutes: 45.0 Wh at 10 W gives 270, shown as
    // "4:30 h"; loadWatts > 0 keeps the division defined.
    const int minutes = static_cast<int>(std::lround(*state.EnergyFullWh / loadWatts * 60));
    text += "\nDas dauert nach der Schätzung etwa " + HoursText(minutes) + ".";
  }
  return text;
}
