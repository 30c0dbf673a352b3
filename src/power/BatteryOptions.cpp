#include "power/BatteryOptions.h"

#include <cstdio>

#include "platform/file/ProfileApi.h"

std::int16_t StartOnBattery = 0;
std::int16_t StopOnMains = 0;
std::int16_t StayInTray = 0;

namespace {

constexpr const char* kIniFile = "zellwart.ini";
constexpr const char* kSection = "Battery";

std::int16_t ReadFlag(const char* key) {
  return GetPrivateProfileInt(kSection, key, 0, kIniFile) != 0 ? 1 : 0;
}

void WriteFlag(const char* key, std::int16_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  WritePrivateProfileString(kSection, key, text, kIniFile);
}

}  // namespace

void ReadBatteryOptions() {
  StartOnBattery = ReadFlag("StartOnBattery");
  StopOnMains = ReadFlag("StopOnMains");
  StayInTray = ReadFlag("StayInTray");
}

void WriteBatteryOptions() {
  WriteFlag("StartOnBattery", StartOnBattery);
  WriteFlag("StopOnMains", StopOnMains);
  // A file that never had the tray switched on stays as it was.
  if (StayInTray || GetPrivateProfileInt(kSection, "StayInTray", -1, kIniFile) != -1) {
    WriteFlag("StayInTray", StayInTray);
  }
}
