#include "estimate/RemainingTime.h"

#include <algorithm>
#include <cmath>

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

  if (!haveEpisode_ || battery.OnMains != onMains_) {
    StartEpisode(battery.OnMains, now);
    StartStretch(*level, now);
  } else if (now - lastFeedAt_ > kGapSeconds) {
    Restart(now);
    StartStretch(*level, now);
  } else {
    const double rise = onMains_ ? *level - stretch_.last.Level : stretch_.last.Level - *level;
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
  if (battery.PowerW && std::isfinite(*battery.PowerW)) FollowPower(*battery.PowerW, now);

  if (!onMains_) {
    if (now >= settleUntil_) NeedHistory();
    Show(EstimateKind::ToEmpty, MinutesToEmpty(now), now);
  } else if (HeldAtLimit(battery, now)) {
    shown_ = {};
  } else {
    Show(EstimateKind::ToFull, MinutesToFull(now), now);
  }
}

void RemainingTime::NeedHistory() {
  if (!readHistory_) return;
  const HistoryRead read = std::move(readHistory_);
  readHistory_ = nullptr;
  if (std::optional<DischargeProfile> history = read()) history_ = std::move(*history);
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

void RemainingTime::StartEpisode(bool onMains, std::int64_t now) {
  haveEpisode_ = true;
  onMains_ = onMains;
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
  if (!onMains_) {
    NeedHistory();
    pastExpected_ += history_.MinutesBetween(stretch_.anchor->Level, stretch_.last.Level);
  }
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
    *powerSmooth_ += (1 - std::exp(-dt / kPowerSeconds)) * (watts - *powerSmooth_);
  }
  lastPower_ = watts;
  powerAt_ = now;
}

double RemainingTime::Edge() const {
  if (!quantised_) return 0;
  const double half = (stretch_.smallestStep > 0 ? stretch_.smallestStep : 1) / 2;
  return onMains_ ? -half : half;
}

double RemainingTime::LevelNow(double rate, std::int64_t now) const {
  const Stretch& s = stretch_;
  const double edge = Edge();
  const double from = s.last.Level + (s.lastIsChange ? edge : 0);
  const double room = quantised_ ? std::abs(Edge()) : std::max(0.5, s.largestStep);
  const std::int64_t readAt = std::clamp(readingAt_, s.last.At, now);
  const double moved = rate * static_cast<double>(readAt - s.last.At) / 60;
  const double since = rate * static_cast<double>(now - readAt) / 60;
  return onMains_ ? std::min(from + moved, s.last.Level + room) + since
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
    double sum = kHistoryWeight;
    double weight = kHistoryWeight;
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
  if (shown_.Kind != kind) {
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
