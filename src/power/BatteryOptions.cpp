/*
 * Keeps the battery options in globals and moves them to and from the Battery section of an ini
 * file through the profile API. ReadBatteryOptions sets every global from the file or from its
 * default, clamping numbers into range and turning flags into 0 or 1. WriteBatteryOptions writes
 * them back and reports whether all the writes succeeded. MeasureCapacityOnUnplug is never stored:
 * each read resets it to false.
 */
#include "power/BatteryOptions.h"

#include <cstdio>

#include "platform/file/ProfileApi.h"

std::int16_t StartOnBattery = 0;
std::int16_t StopOnMains = 0;
std::int16_t StayInTray = 0;
std::int16_t SteadyLoad = 0;
std::int16_t LoadWatts = kDefaultLoadWatts;
std::int16_t CountdownFromEstimate = 0;
std::int16_t MinimumMinutes = 5;
std::int16_t ChargeLimitChosen = 0;
std::int16_t ChargeLimitOn = 0;
std::int16_t ChargeStart = kDefaultChargeStart;
std::int16_t ChargeEnd = kDefaultChargeEnd;
std::int16_t ReapplyChargeLimit = 0;
bool MeasureCapacityOnUnplug = false;

namespace {

constexpr const char* kIniFile = "zellwart.ini";
constexpr const char* kSection = "Battery";

// A hand-edited value outside low to high is taken to its nearest end.
std::int16_t ReadBounded(const char* key, int fallback, int low, int high) {
  // The fallback is clamped too; for example, a file value of 150 for ChargeEnd becomes 100.
  const int value = GetPrivateProfileInt(kSection, key, fallback, kIniFile);
  return static_cast<std::int16_t>(value < low ? low : value > high ? high : value);
}

std::int16_t ReadFlag(const char* key) {
  // Any nonzero number counts as on, so 7 reads as 1.
  return GetPrivateProfileInt(kSection, key, 0, kIniFile) != 0 ? 1 : 0;
}

bool WriteNumber(const char* key, std::int16_t value) {
  char text[16];
  // The int16 value is promoted to int for %d, and 16 bytes hold any int16 value with its sign.
  std::snprintf(text, sizeof text, "%d", value);
  return WritePrivateProfileString(kSection, key, text, kIniFile) != FALSE;
}

}  // namespace

void ReadBatteryOptions() {
  StartOnBattery = ReadFlag("StartOnBattery");
  StopOnMains = ReadFlag("StopOnMains");
  StayInTray = ReadFlag("StayInTray");
  SteadyLoad = ReadFlag("SteadyLoad");
  const int watts = GetPrivateProfileInt(kSection, "LoadWatts", kDefaultLoadWatts, kIniFile);
  // The same clamping as ReadBounded, done inline against the watt limits.
  LoadWatts = static_cast<std::int16_t>(watts < kLowestLoadWatts    ? kLowestLoadWatts
                                        : watts > kHighestLoadWatts ? kHighestLoadWatts
                                                                    : watts);
  CountdownFromEstimate = ReadFlag("CountdownFromEstimate");
  // A hand-edited value outside what the dialog offers is taken to its nearest end.
  const int minimum = GetPrivateProfileInt(kSection, "MinimumMinutes", 5, kIniFile);
  MinimumMinutes =
      static_cast<std::int16_t>(minimum < 0                        ? 0
                                : minimum > kMaximumMinimumMinutes ? kMaximumMinimumMinutes
                                                                   : minimum);
  // ChargeLimit is read twice. The -1 fallback tells whether the file has the key (a stored -1
  // counts as missing), and ReadFlag then gives its on or off value.
  ChargeLimitChosen = GetPrivateProfileInt(kSection, "ChargeLimit", -1, kIniFile) != -1 ? 1 : 0;
  ChargeLimitOn = ReadFlag("ChargeLimit");
  // ChargeEnd is read first because it bounds ChargeStart: with ChargeEnd at 80, a ChargeStart of
  // 90 becomes 79. The lowest end of 1 still leaves room for a start of 0.
  ChargeEnd = ReadBounded("ChargeEnd", kDefaultChargeEnd, 1, 100);
  ChargeStart = ReadBounded("ChargeStart", kDefaultChargeStart, 0, ChargeEnd - 1);
  ReapplyChargeLimit = ReadFlag("ReapplyChargeLimit");
  MeasureCapacityOnUnplug = false;
}

bool WriteBatteryOptions() {
  // Each later write sits on the left of &&, so it still runs after a failure; saved only records
  // whether any write failed.
  bool saved = WriteNumber("StartOnBattery", StartOnBattery);
  saved = WriteNumber("StopOnMains", StopOnMains) && saved;
  saved = WriteNumber("MinimumMinutes", MinimumMinutes) && saved;
  saved = WriteNumber("SteadyLoad", SteadyLoad) && saved;
  saved = WriteNumber("LoadWatts", LoadWatts) && saved;
  saved = WriteNumber("CountdownFromEstimate", CountdownFromEstimate) && saved;
  // A file that never had the tray switched on stays as it was.
  if (StayInTray || GetPrivateProfileInt(kSection, "StayInTray", -1, kIniFile) != -1) {
    saved = WriteNumber("StayInTray", StayInTray) && saved;
  }
  // The charge limit keys are written only while ChargeLimitChosen is set, which reading sets only
  // when the file holds ChargeLimit, so a file without them stays without them.
  if (ChargeLimitChosen) {
    saved = WriteNumber("ChargeLimit", ChargeLimitOn) && saved;
    saved = WriteNumber("ChargeStart", ChargeStart) && saved;
    saved = WriteNumber("ChargeEnd", ChargeEnd) && saved;
    saved = WriteNumber("ReapplyChargeLimit", ReapplyChargeLimit) && saved;
  }
  return saved;
}
