#include "estimate/RemainingTime.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Readings further apart than this are a gap: the machine slept or the program was held.
constexpr std::int64_t kGapSeconds = 10 * 60;
// A rise while on battery (or a fall on the mains) larger than a gauge's rounding, or a step
// larger than any gauge makes at once, is a jump: the gauge was recalibrated or swapped.
constexpr double kLargestBackStep = 1.5;
constexpr double kLargestStep = 10;
// Smoothing of the power figure, seconds: long enough to ride over a burst, short enough to
// follow a change of load within a quarter of an hour.
constexpr double kPowerSeconds = 600;
// The live rate looks back this far when there is no power figure.
constexpr std::int64_t kRecentSeconds = 15 * 60;
// The weight, in minutes of observation, of the earlier runs' pace and of the power figure
// before the run has shown its own.
constexpr double kHistoryWeight = 30;
constexpr double kPowerWeight = 10;
// The live rate weighs half when this many minutes are left, more the nearer the end.
constexpr double kLiveHorizon = 30;
// The shown figure moves at most this many minutes a minute beyond its own countdown.
constexpr double kMovePerMinute = 5;
constexpr double kSteadyGap = 2;
// On the mains, less power than this into the battery is a charge held at its limit.
constexpr double kHeldWatts = 0.5;
constexpr std::int64_t kHeldSeconds = 15 * 60;
// A load counts as changed when every power reading of the last three minutes lies this far
// above (or below) the average since the unplug; a burst shorter than that leaves the figure
// alone. The average must first have stood for a while.
constexpr std::int64_t kSustainSeconds = 3 * 60;
constexpr double kSettledLoadSeconds = 5 * 60;
constexpr double kLoadChange = 1.3;
// The smoothed power follows the median of this window, so that a burst shorter than half of
// it leaves no trace.
constexpr std::int64_t kSpikeSeconds = 150;

}  // namespace

void RemainingTime::Feed(const BatteryState& battery, std::int64_t now) {
  std::optional<double> level;
  bool quantised = false;
  if (battery.Present && battery.EnergyWh && battery.EnergyFullWh && *battery.EnergyFullWh > 0) {
    level = 100 * *battery.EnergyWh / *battery.EnergyFullWh;
  } else if (battery.Present && battery.Percent) {
    level = *battery.Percent;
    quantised = *level == std::floor(*level);
  }
  if (!level || !std::isfinite(*level)) {
    haveEpisode_ = false;
    shown_ = {};
    return;
  }
  *level = std::clamp(*level, 0.0, 100.0);
  quantised_ = quantised;
  whPerPercent_.reset();
  if (battery.EnergyFullWh && *battery.EnergyFullWh > 0)
    whPerPercent_ = *battery.EnergyFullWh / 100;

  // The battery's own state tells which way the charge goes: a weak charger, or a load above
  // what the adapter gives, drains the battery on the mains.
  const bool charging = Charging(battery);
  if (!haveEpisode_ || charging != charging_) {
    StartEpisode(charging, now);
    StartStretch(*level, now);
  } else if (now - lastFeedAt_ > kGapSeconds) {
    Restart(now);
    StartStretch(*level, now);
  } else {
    const double rise = charging_ ? *level - stretch_.last.Level : stretch_.last.Level - *level;
    if (rise < -kLargestBackStep || rise > kLargestStep) {
      CloseStretch(now);
      StartStretch(*level, now);
      settleUntil_ = now + kSettleSeconds;
    } else {
      FollowLevel(*level, now);
    }
  }
  lastFeedAt_ = now;
  // Only a new reading tells how far the gauge has gone; a call between readings (the same
  // reading again, to count down) knows nothing new of the charge.
  const std::optional<double> power = battery.PowerW;
  if (battery.ReadAt != lastReadAt_ || *level != lastLevel_ || power != lastPowerSeen_) {
    readingAt_ = now;
  }
  lastReadAt_ = battery.ReadAt;
  lastLevel_ = *level;
  lastPowerSeen_ = power;
  if (battery.PowerW && std::isfinite(*battery.PowerW)) {
    FollowPower(*battery.PowerW, now);
    if (LoadChanged(now)) FollowNewLoad(*level, now);
  }

  if (!charging_) {
    Show(EstimateKind::ToEmpty, MinutesToEmpty(now), now);
  } else if (HeldAtLimit(battery, now)) {
    shown_ = {};
  } else {
    Show(EstimateKind::ToFull, MinutesToFull(now), now);
  }
}

void RemainingTime::Restart(std::int64_t now) {
  CloseStretch(now);
  const Change last = stretch_.last;
  stretch_ = {};
  stretch_.last = last;
  settleUntil_ = now + kSettleSeconds;
  powerAt_ = now;
  lastFeedAt_ = now;
  if (shown_.Known()) shown_ = {EstimateKind::Settling, 0};
}

bool RemainingTime::Charging(const BatteryState& battery) {
  if (battery.Status == BatteryStatus::Charging) return true;
  if (battery.Status == BatteryStatus::Discharging) return false;
  return battery.OnMains;
}

void RemainingTime::StartEpisode(bool charging, std::int64_t now) {
  haveEpisode_ = true;
  charging_ = charging;
  loadChangedAt_.reset();
  recentPower_.clear();
  settleUntil_ = now + kSettleSeconds;
  stretch_ = {};
  pastChange_ = pastMinutes_ = pastExpected_ = 0;
  powerSmooth_.reset();
  energyWs_ = powerSeconds_ = 0;
  shown_ = {EstimateKind::Settling, 0};
}

void RemainingTime::StartStretch(double level, std::int64_t now) {
  stretch_ = {};
  stretch_.last = {now, level};
  levelSteadySince_ = now;
}

void RemainingTime::CloseStretch(std::int64_t) {
  if (!stretch_.anchor || stretch_.last.At <= stretch_.anchor->At) return;
  const double change = std::abs(stretch_.anchor->Level - stretch_.last.Level);
  pastChange_ += change;
  pastMinutes_ += (stretch_.last.At - stretch_.anchor->At) / 60.0;
  if (!charging_)
    pastExpected_ += history_.MinutesBetween(stretch_.anchor->Level, stretch_.last.Level);
}

void RemainingTime::FollowLevel(double level, std::int64_t now) {
  Stretch& s = stretch_;
  if (level == s.last.Level) return;
  const double step = std::min(std::abs(level - s.last.Level), 5.0);
  s.largestStep = std::max(s.largestStep, step);
  s.smallestStep = s.smallestStep > 0 ? std::min(s.smallestStep, step) : step;
  s.last = {now, level};
  s.lastIsChange = true;
  levelSteadySince_ = now;
  if (!s.anchor) s.anchor = s.last;
  s.changes.push_back(s.last);
  while (s.changes.size() > 2 && s.changes[1].At <= now - 4 * kRecentSeconds) s.changes.pop_front();
}

void RemainingTime::FollowPower(double watts, std::int64_t now) {
  if (!powerSmooth_) {
    powerSmooth_ = watts;
  } else if (now > powerAt_) {
    const double dt = static_cast<double>(now - powerAt_);
    energyWs_ += lastPower_ * dt;
    powerSeconds_ += dt;
  }
  recentPower_.push_back({now, watts});
  while (recentPower_.size() > 1 && recentPower_[1].At <= now - kSustainSeconds)
    recentPower_.pop_front();
  if (now > powerAt_) {
    const double dt = static_cast<double>(now - powerAt_);
    *powerSmooth_ += (1 - std::exp(-dt / kPowerSeconds)) * (MedianPower(now) - *powerSmooth_);
  }
  lastPower_ = watts;
  powerAt_ = now;
}

double RemainingTime::MedianPower(std::int64_t now) const {
  // Each reading holds until the next; the one that holds longest over the window wins ties.
  std::vector<std::pair<double, double>> held;  // watts, seconds
  for (std::size_t i = 0; i < recentPower_.size(); ++i) {
    const std::int64_t from = std::max(recentPower_[i].At, now - kSpikeSeconds);
    const std::int64_t to = i + 1 < recentPower_.size() ? recentPower_[i + 1].At : now;
    if (to > from) held.emplace_back(recentPower_[i].Level, static_cast<double>(to - from));
  }
  if (held.empty()) return recentPower_.back().Level;
  std::sort(held.begin(), held.end());
  double total = 0;
  for (const auto& h : held) total += h.second;
  double seen = 0;
  for (const auto& h : held) {
    seen += h.second;
    if (seen >= total / 2) return h.first;
  }
  return held.back().first;
}

bool RemainingTime::LoadChanged(std::int64_t now) const {
  // Only a battery that tells its energy turns a power into a rate of its gauge.
  if (!whPerPercent_ || powerSeconds_ < kSettledLoadSeconds || energyWs_ <= 0 ||
      recentPower_.empty()) {
    return false;
  }
  // Every reading of the last minutes, the one that held at their start included, lies on the
  // same side of the average by more than a spike's share: the load itself has changed.
  if (recentPower_.front().At > now - kSustainSeconds) return false;
  const double average = energyWs_ / powerSeconds_;
  bool above = true;
  bool below = true;
  for (const Change& reading : recentPower_) {
    above = above && reading.Level > average * kLoadChange;
    below = below && reading.Level < average / kLoadChange;
  }
  return above || below;
}

void RemainingTime::FollowNewLoad(double level, std::int64_t now) {
  // What was seen before the change no longer tells the drain: the episode begins again from
  // the new load, whose power says the rate straight away, and the shown figure may go to the
  // new time at once.
  double sum = 0;
  for (const Change& reading : recentPower_) sum += reading.Level;
  const double watts = sum / static_cast<double>(recentPower_.size());
  energyWs_ = watts * kSustainSeconds;
  powerSeconds_ = kSustainSeconds;
  powerSmooth_ = watts;
  pastChange_ = pastMinutes_ = pastExpected_ = 0;
  StartStretch(level, now);
  loadChangedAt_ = now;
}

double RemainingTime::Edge() const {
  if (!quantised_) return 0;
  const double half = (stretch_.smallestStep > 0 ? stretch_.smallestStep : 1) / 2;
  return charging_ ? -half : half;
}

double RemainingTime::LevelNow(double rate, std::int64_t now) const {
  const Stretch& s = stretch_;
  const double edge = Edge();
  const double from = s.last.Level + (s.lastIsChange ? edge : 0);
  const double room = quantised_ ? std::abs(Edge()) : std::max(0.5, s.largestStep);
  const std::int64_t readAt = std::clamp(readingAt_, s.last.At, now);
  const double moved = rate * static_cast<double>(readAt - s.last.At) / 60;
  const double since = rate * static_cast<double>(now - readAt) / 60;
  return charging_ ? std::min(from + moved, s.last.Level + room) + since
                   : std::max(from - moved, s.last.Level - room) - since;
}

void RemainingTime::Observed(std::int64_t now, double& change, double& minutes) const {
  change = pastChange_;
  minutes = pastMinutes_;
  const Stretch& s = stretch_;
  if (!s.anchor || s.last.At <= s.anchor->At) return;
  const double stepMinutes = (s.last.At - s.anchor->At) / 60.0;
  const double stepRate = std::abs(s.anchor->Level - s.last.Level) / stepMinutes;
  const double edge = Edge();
  change += std::abs(s.anchor->Level + edge - LevelNow(stepRate, now));
  minutes += (now - s.anchor->At) / 60.0;
}

std::optional<double> RemainingTime::AverageRate(std::int64_t now) const {
  double change = 0;
  double minutes = 0;
  Observed(now, change, minutes);
  double sum = 0;
  double weight = 0;
  if (change > 0 && minutes > 0) {
    sum += change;
    weight += minutes;
  }
  if (whPerPercent_ && (powerSeconds_ > 0 || powerSmooth_)) {
    const double watts = powerSeconds_ > 0 ? energyWs_ / powerSeconds_ : lastPower_;
    sum += watts / (60 * *whPerPercent_) * kPowerWeight;
    weight += kPowerWeight;
  }
  if (weight <= 0 || sum <= 0) return std::nullopt;
  return sum / weight;
}

double RemainingTime::LiveFactor(double averageRate, std::int64_t now) const {
  double factor = 1;
  if (powerSmooth_ && powerSeconds_ > 0 && energyWs_ > 0) {
    factor = *powerSmooth_ / (energyWs_ / powerSeconds_);
  } else {
    const Stretch& s = stretch_;
    for (auto it = s.changes.rbegin(); it != s.changes.rend(); ++it) {
      if (it->At > now - kRecentSeconds) continue;
      const double edge = Edge();
      const double recent = std::abs(it->Level + edge - LevelNow(averageRate, now)) /
                            (static_cast<double>(now - it->At) / 60);
      factor = recent / averageRate;
      break;
    }
  }
  return std::clamp(factor, 0.4, 2.5);
}

std::optional<double> RemainingTime::MinutesToEmpty(std::int64_t now) const {
  const std::optional<double> average = AverageRate(now);
  double longTerm = 0;
  double rate = 0;
  if (!history_.Empty()) {
    double level = LevelNow(average.value_or(history_.RateAt(stretch_.last.Level)), now);
    double expected = pastExpected_;
    double observed = pastMinutes_;
    const Stretch& s = stretch_;
    if (s.anchor && now > s.anchor->At) {
      const double edge = Edge();
      expected += history_.MinutesBetween(s.anchor->Level + edge, level);
      observed += (now - s.anchor->At) / 60.0;
    }
    // How much faster than the earlier runs this one drains, from what it has shown so far,
    // its power, and the earlier runs themselves.
    // After a change of load the earlier runs' pace says little of the new one.
    const double historyWeight = loadChangedAt_ ? kPowerWeight / 4 : kHistoryWeight;
    double sum = historyWeight;
    double weight = historyWeight;
    if (expected > 0 && observed > 0) {
      sum += expected;
      weight += observed;
    }
    if (average && observed < kPowerWeight) {
      sum += *average / history_.RateAt(level) * (kPowerWeight - observed);
      weight += kPowerWeight - observed;
    }
    const double speed = sum / weight;
    longTerm = history_.MinutesBetween(level, 0) / speed;
    rate = history_.RateAt(level) * speed;
  } else if (average) {
    longTerm = LevelNow(*average, now) / *average;
    rate = *average;
  } else {
    return std::nullopt;
  }
  const double live = kLiveHorizon / (kLiveHorizon + longTerm);
  return longTerm / (live * LiveFactor(rate, now) + 1 - live);
}

std::optional<double> RemainingTime::MinutesToFull(std::int64_t now) const {
  const std::optional<double> average = AverageRate(now);
  if (!average) return std::nullopt;
  const double left = 100 - LevelNow(*average, now);
  return left / (*average * LiveFactor(*average, now));
}

bool RemainingTime::HeldAtLimit(const BatteryState& battery, std::int64_t now) const {
  if (battery.Status == BatteryStatus::Full || battery.Status == BatteryStatus::NotCharging) {
    return true;
  }
  if (battery.PowerW) return *battery.PowerW < kHeldWatts;
  return now - levelSteadySince_ >= kHeldSeconds;
}

void RemainingTime::Show(EstimateKind kind, std::optional<double> target, std::int64_t now) {
  if (now < settleUntil_ || !target || !std::isfinite(*target)) {
    shown_ = {EstimateKind::Settling, 0};
    return;
  }
  if (shown_.Kind != kind || loadChangedAt_ == now) {
    shownMinutes_ = *target;
  } else {
    const double minutes = static_cast<double>(now - shownAt_) / 60;
    const double countdown = shownMinutes_ - minutes;
    const double most = kMovePerMinute * minutes;
    // Small differences leave the countdown alone, so that the figure neither trembles nor
    // stands still while the estimate creeps.
    const double gap = *target - countdown;
    if (std::abs(gap) > kSteadyGap)
      shownMinutes_ = countdown + std::clamp(gap, -most, most);
    else
      shownMinutes_ = countdown;
  }
  shownMinutes_ = std::clamp(shownMinutes_, 1.0, static_cast<double>(kLongestMinutes));
  shownAt_ = now;
  shown_ = {kind, static_cast<int>(std::lround(shownMinutes_))};
}
