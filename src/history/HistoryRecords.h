#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "history/RunEnd.h"

// What the history hands out. Times are local ISO 8601 texts ("2026-12-16T12:00:00"); a figure
// the battery did not report is empty.

// A run's load and what the battery's power readings say of it.
enum class LoadKind : std::int8_t { Pictures = 0, Steady = 1 };
struct RunLoad {
  std::optional<LoadKind> Kind;   // empty for a countdown
  std::optional<double> TargetW;  // a steady load's target
  std::optional<double> EnergyUsedWh;
  std::optional<double> MeasuredPowerW;
  // The standard deviation of the per-minute mean power (after the settle of a steady load).
  std::optional<double> MinuteDeviationW;
};

struct HistoryRun {
  std::int64_t Id = 0;
  int Mode = 0;  // 0 countdown, 1 discharge
  std::string StartedAt;
  std::optional<std::string> EndedAt;  // empty while the run is going on
  std::optional<RunEnd> End;
  int Minutes = 0;
  std::optional<std::string> LastRecordAt;  // the latest minute record, the log entry's date
  std::optional<double> PercentStart;
  std::optional<double> EnergyStartWh;
  std::optional<double> PercentEnd;
  std::optional<double> EnergyEndWh;
  std::optional<double> EnergyFullWh;
  std::optional<double> EnergyDesignWh;
  std::optional<int> CycleCount;
  std::optional<double> AveragePowerW;
  bool RanToEmpty = false;  // the last record came as the battery ran empty
  RunLoad Load;
  // The battery it ran on (empty for a run of an older program), with its model and serial.
  std::optional<std::int64_t> BatteryId;
  std::string BatteryModel;
  std::string BatterySerial;
  // The energy drawn by a run from 95 % or more to the cut-off: what the battery really holds.
  std::optional<double> MeasuredCapacityWh;
};

// A battery as the history knows it: what it tells of itself, and when it was first and last
// seen. A new serial (or vendor or model) is a new battery.
struct BatteryRecord {
  std::int64_t Id = 0;
  std::string Vendor;
  std::string Model;
  std::string Serial;
  std::string Technology;
  std::optional<double> VoltageMinDesignV;
  std::optional<double> EnergyDesignWh;
  std::string FirstSeenAt;
  std::string LastSeenAt;
};

// A sleep of the machine during a run: the run's minutes when it went to sleep, and when it slept
// and woke (empty while asleep, or when it never woke).
struct RunSleep {
  int Minute = 0;
  std::string SleptAt;
  std::optional<std::string> WokeAt;
};

struct MinuteSample {
  int Minute = 0;
  std::string RecordedAt;
  std::optional<double> Percent;
  std::optional<double> EnergyWh;
  std::optional<double> PowerW;
  std::optional<double> VoltageV;
  std::optional<int> EstimateMinutes;  // the remaining minutes to empty shown in that minute
};

// One minute's charge of a run, with the run's full energy then: what the remaining time learns
// from.
struct RunMinuteLevel {
  std::int64_t RunId = 0;
  int Minute = 0;
  std::optional<double> Percent;
  std::optional<double> EnergyWh;
  std::optional<double> EnergyFullWh;  // the run's
};

struct WearSample {
  std::string Day;  // local date, "2026-12-16"
  std::string RecordedAt;
  std::optional<double> EnergyFullWh;
  std::optional<double> EnergyDesignWh;
  std::optional<int> CycleCount;
  std::optional<std::int64_t> BatteryId = std::nullopt;  // empty for a sample of an older program
};

// One entry of a log file as the history matches it: its minutes and its date.
struct LogEntryKey {
  int Minutes = 0;
  int Year = 0;  // full year
  int Month = 0;
  int Day = 0;
  bool operator==(const LogEntryKey&) const = default;
};
