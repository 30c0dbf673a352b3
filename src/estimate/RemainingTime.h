#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "estimate/DischargeProfile.h"
#include "estimate/RemainingEstimate.h"
#include "platform/battery/BatteryState.h"

// How long the battery will last, or how long it needs to be full. Fed every reading of the
// battery (and at least once a minute, so that the shown figure counts down between readings),
// with the calendar second of the call. It blends three views of the drain: the run's own
// average since the mains went, a live rate that follows the load, and the owner's earlier runs
// by charge level; the live rate weighs more the nearer the end is. The figure it shows moves
// with its own countdown and at most 5 minutes a minute beyond it, so a burst of load hardly
// moves it; a load that has changed for minutes starts the reckoning anew from the new load.
class RemainingTime {
 public:
  RemainingTime() = default;
  explicit RemainingTime(DischargeProfile history) : history_(std::move(history)) {}

  void SetHistory(DischargeProfile history) { history_ = std::move(history); }
  void Feed(const BatteryState& battery, std::int64_t now);
  // The machine woke from sleep: what was learnt of the drain stays, the figure is worked out
  // anew from the next readings.
  void Restart(std::int64_t now);
  RemainingEstimate Shown() const { return shown_; }

  static constexpr int kSettleSeconds = 120;
  static constexpr int kLongestMinutes = 24 * 60;

 private:
  struct Change {
    std::int64_t At;
    double Level;
  };
  // Readings since the mains was plugged in or out; a wake or a jump starts a new stretch.
  struct Stretch {
    std::optional<Change> anchor;  // the first change of level: a known point of the gauge
    Change last{};                 // the latest change (or the first reading)
    bool lastIsChange = false;
    std::deque<Change> changes;  // the recent ones, for the live rate without a power figure
    double largestStep = 0;
    double smallestStep = 0;  // of a whole-percent gauge: how far it moves at once
  };

  // Which way the charge goes: by the battery's own state, by the mains where it tells none
  // (full, held at a limit, unknown).
  static bool Charging(const BatteryState& battery);
  void StartEpisode(bool charging, std::int64_t now);
  void StartStretch(double level, std::int64_t now);
  void CloseStretch(std::int64_t now);
  void FollowLevel(double level, std::int64_t now);
  void FollowPower(double watts, std::int64_t now);
  double MedianPower(std::int64_t now) const;
  bool LoadChanged(std::int64_t now) const;
  void FollowNewLoad(double level, std::int64_t now);
  // A whole-percent gauge changes when the charge crosses the middle between two of its steps:
  // at a change the charge is half a step nearer where it came from than it reads.
  double Edge() const;
  // The level now, carried on from the last change at the rate, never past what the gauge
  // still allows.
  double LevelNow(double rate, std::int64_t now) const;
  // The stretch's fall (or rise) and its minutes, as an average rate's two parts.
  void Observed(std::int64_t now, double& change, double& minutes) const;
  std::optional<double> AverageRate(std::int64_t now) const;
  double LiveFactor(double averageRate, std::int64_t now) const;
  std::optional<double> MinutesToEmpty(std::int64_t now) const;
  std::optional<double> MinutesToFull(std::int64_t now) const;
  bool HeldAtLimit(const BatteryState& battery, std::int64_t now) const;
  void Show(EstimateKind kind, std::optional<double> target, std::int64_t now);

  DischargeProfile history_;
  RemainingEstimate shown_;
  double shownMinutes_ = 0;
  std::int64_t shownAt_ = 0;

  bool haveEpisode_ = false;
  bool charging_ = false;
  std::int64_t lastFeedAt_ = 0;
  // The last reading that was new, and what it said.
  std::int64_t readingAt_ = 0;
  std::int64_t lastReadAt_ = -1;
  double lastLevel_ = -1;
  std::optional<double> lastPowerSeen_;
  std::int64_t settleUntil_ = 0;
  bool quantised_ = false;  // the level comes from a whole-percent gauge
  std::optional<double> whPerPercent_;
  Stretch stretch_;
  // What the closed stretches of this episode observed: the change of level, its minutes,
  // and the minutes the earlier runs took for the same levels.
  double pastChange_ = 0;
  double pastMinutes_ = 0;
  double pastExpected_ = 0;
  // Power: its smoothed value and the energy since the episode began.
  std::optional<double> powerSmooth_;
  double lastPower_ = 0;
  std::int64_t powerAt_ = 0;
  double energyWs_ = 0;
  double powerSeconds_ = 0;
  std::int64_t levelSteadySince_ = 0;
  // The power readings of the last minutes (Level holds the watts), and when the load last
  // changed for good.
  std::deque<Change> recentPower_;
  std::optional<std::int64_t> loadChangedAt_;
};
