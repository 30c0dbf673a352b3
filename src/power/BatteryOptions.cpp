#include "power/BatteryOptions.h"

#include <cstdio>

#include "platform/file/ProfileApi.h"

std::int16_t StartOnBattery = 0;
std::int16_t StopOnMains = 0;
std::int16_t MinimumMinutes = 5;

namespace {

constexpr const char* kIniFile = "zellwart.ini";
constexpr const char* kSection = "Battery";

std::int16_t ReadFlag(const char* key) {
  return GetPrivateProfileInt(kSection, key, 0, kIniFile) != 0 ? 1 : 0;
}

void WriteNumber(const char* key, std::int16_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  WritePrivateProfileString(kSection, key, text, kIniFile);
}

}  // namespace

void ReadBatteryOptions() {
  StartOnBattery = ReadFlag("StartOnBattery");
  StopOnMains = ReadFlag("StopOnMains");
  // A hand-edited value outside what the dialog offers is taken to its nearest end.
  const int minimum = GetPrivateProfileInt(kSection, "MinimumMinutes", 5, kIniFile);
  MinimumMinutes =
      static_cast<std::int16_t>(minimum < 0                        ? 0
                                : minimum > kMaximumMinimumMinutes ? kMaximumMinimumMinutes
                                                                   : minimum);
}

void WriteBatteryOptions() {
  WriteNumber("StartOnBattery", StartOnBattery);
  WriteNumber("StopOnMains", StopOnMains);
  WriteNumber("MinimumMinutes", MinimumMinutes);
}
