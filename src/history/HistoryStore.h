#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "history/HistoryRecords.h"
#include "history/RunEnd.h"
#include "history/SqliteConnection.h"
#include "platform/battery/BatteryState.h"

// The history database: a run's start, one transaction per minute, its end, the daily wear
// sample, deletions, and the queries for showing the history. Written in WAL mode with
// synchronous=FULL, so a committed minute survives a crash or a power loss and a killed writer
// loses at most the minute it was writing. Every write is one transaction; a failed one leaves
// the database as it was and returns false (or 0), with the reason in LastError.
class HistoryStore {
 public:
  HistoryStore() = default;
  HistoryStore(const HistoryStore&) = delete;
  HistoryStore& operator=(const HistoryStore&) = delete;

  // Opens the database (with create, makes it when missing) and brings its schema up to date.
  bool Open(const std::string& path, bool create, int busyTimeoutMs);
  // Opens an existing database for reading only, as it is: no schema is made or brought up to
  // date. A database that holds no history yet (version 0) opens as empty.
  bool OpenForReading(const std::string& path, int busyTimeoutMs);
  bool IsOpen() const { return db_.IsOpen(); }
  void Close() { db_.Close(); }

  // A new run of the mode, started at the calendar time with the battery as it was; its id, or
  // 0 on failure.
  std::int64_t BeginRun(int mode, std::int64_t at, const BatteryState& battery);
  // The minute record of a run: its sample (with the remaining minutes to empty shown then,
  // if known) and the run's minutes, in one transaction.
  bool RecordMinute(std::int64_t runId, int minute, std::int64_t at, const BatteryState& battery,
                    std::optional<int> estimateMinutes = std::nullopt);
  // The run's load and its figures so far, replacing those written before.
  bool RecordLoad(std::int64_t runId, const RunLoad& load);
  bool EndRun(std::int64_t runId, RunEnd how, std::int64_t at, const BatteryState& battery);
  // A sleep of a run at its minute, from `at` on; EndSleep gives the open sleeps of the run their
  // wake. RecordSleep keeps a sleep found only afterwards, from and to.
  bool BeginSleep(std::int64_t runId, int minute, std::int64_t at);
  bool EndSleep(std::int64_t runId, std::int64_t at);
  bool RecordSleep(std::int64_t runId, int minute, std::int64_t from, std::int64_t to);
  // A run left out of every figure, list and chart (it has no log entry).
  bool DiscardRun(std::int64_t runId);
  bool MarkRanToEmpty(std::int64_t runId);
  // Ends every run left unfinished as cut off, at its latest minute record (or its start), and
  // gives the modes of those runs.
  bool MarkUnfinishedRunsCutOff(std::vector<int>& modes);
  // A cut-off run whose last minute reached the log but not the history: its minutes as the
  // log has them.
  bool CompleteRunMinutes(std::int64_t runId, int minutes);
  // The battery's wear of the local day of `at`, unless that day has one already.
  bool RecordWear(std::int64_t at, const BatteryState& battery);
  // The capacity a run measured (the energy it drew from 95 % or more to the cut-off).
  bool RecordMeasuredCapacity(std::int64_t runId, double energyWh);
  // Deletes the runs with their minutes, all or none.
  bool DeleteRuns(const std::vector<std::int64_t>& runIds);

  // Reading. Each gives an empty list when the database cannot be read.
  std::vector<HistoryRun> RunsOfMode(int mode);  // oldest first, without discarded runs
  // The same, false when the runs cannot be read.
  bool ReadRuns(int mode, std::vector<HistoryRun>& runs);
  // The minutes of the latest `count` finished runs of both modes (discarded runs left out), in
  // one read: by run (oldest first), then by minute.
  // With a battery, only its runs (and those of an older program where it is the first).
  std::vector<RunMinuteLevel> MinuteLevelsOfLatestEndedRuns(
      int count, std::optional<std::int64_t> battery = std::nullopt,
      std::optional<std::int64_t> firstBattery = std::nullopt);
  std::vector<RunSleep> Sleeps(std::int64_t runId);  // oldest first
  std::vector<MinuteSample> MinuteSamples(std::int64_t runId);
  std::vector<WearSample> WearSamples();  // oldest first
  // Every battery seen, oldest first; the current one is the battery seen last, empty before
  // any was.
  std::vector<BatteryRecord> Batteries();
  std::optional<std::int64_t> CurrentBatteryId();

  int LastCode() const { return db_.LastCode(); }
  const std::string& LastError() const { return db_.LastError(); }
  SqliteConnection& Connection() { return db_; }

 private:
  bool Commit();
  // Runs the statements of write as one write, all or none; false when it returns false.
  bool WriteAsOne(const std::function<bool()>& write);
  std::int64_t InsertRun(int mode, std::int64_t at, const BatteryState& battery);
  bool InsertWear(std::int64_t at, const BatteryState& battery);
  // The battery of the reading, made when it is new, with the time it was seen; none for a
  // reading without a battery or one that tells nothing of itself. False when it cannot be
  // written.
  bool SeenBattery(std::int64_t at, const BatteryState& battery,
                   std::optional<std::int64_t>& batteryId);
  // The count that sql (one parameter, key) gives; 0 when it fails.
  std::int64_t CountOf(const char* sql, std::int64_t key);

  bool empty_ = false;  // opened for reading with no history in it

  SqliteConnection db_;
};
