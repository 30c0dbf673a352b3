/*
 * Replays per-minute battery traces through RemainingTime and scores what it shows against the
 * minutes that were really left, and builds such traces from two logged sources. Replay feeds each
 * minute on a made clock, 60 seconds apart, keeps every shown estimate, and sums the errors, the
 * largest move beyond the countdown and the longest unchanged run. StitchedPwrstatRun and
 * BatterymStretches parse log lines into stretches of discharge and shift each stretch's percents
 * so that its last level reads zero. Both then hand their timed readings to EveryMinute, which
 * makes one reading per whole minute.
 */
#include "estimate/TraceReplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>

#include "estimate/RemainingTime.h"
#include "support/BatteryReading.h"

namespace {

constexpr std::int64_t kStartAt = 1'790'000'000;

BatteryState OnBattery(double percent, std::optional<double> watts = std::nullopt) {
  return BatteryReading().Percent(percent).Power(watts);
}

// A reading for every whole minute from the readings at the minutes they came.
std::vector<BatteryState> EveryMinute(const std::vector<std::pair<double, BatteryState>>& readings,
                                      double endMinute) {
  std::vector<BatteryState> minutes;
  std::size_t next = 0;
  // Each minute takes the latest reading that came at or before it, and readings[0] before any has
  // come, so at least one reading is needed. Readings at 0 and 2.5 give minutes 0 to 2 the first
  // and minute 3 the second. An endMinute of 10.7 gives 11 minutes, 0 to 10.
  for (int minute = 0; minute <= static_cast<int>(endMinute); ++minute) {
    while (next + 1 < readings.size() && readings[next + 1].first <= minute) ++next;
    minutes.push_back(readings[next].second);
  }
  return minutes;
}

}  // namespace

std::string TracePath(const char* file) {
  return std::string(ZELLWART_TRACES) + "/" + file;
}

ReplayFigures Replay(const ReplayTrace& trace, const DischargeProfile& history) {
  RemainingTime estimator(history);
  ReplayFigures f;
  double wholeSum = 0;
  double lastSum = 0;
  int lastCount = 0;
  int still = 0;
  for (std::size_t minute = 0; minute < trace.Minutes.size(); ++minute) {
    // Minute i always falls at kStartAt + 60·i, so the trace's index is the estimator's minute,
    // and ReadAt is set to the same time.
    const std::int64_t now = kStartAt + static_cast<std::int64_t>(minute) * 60;
    BatteryState reading = trace.Minutes[minute];
    reading.ReadAt = now;
    estimator.Feed(reading, now);
    const RemainingEstimate shown = estimator.Shown();
    // Taken before the push, so it is the previous minute's figure, or an empty estimate on the
    // first minute.
    const RemainingEstimate before = f.Shown.empty() ? RemainingEstimate{} : f.Shown.back();
    f.Shown.push_back(shown);
    // A minute with no figure is not scored and breaks any run of unchanged figures.
    if (!shown.Known()) {
      still = 0;
      continue;
    }
    if (f.FirstKnownMinute < 0) f.FirstKnownMinute = static_cast<int>(minute);
    const double left = trace.EndMinute - static_cast<double>(minute);
    ++f.KnownMinutes;
    wholeSum += std::abs(shown.Minutes - left);
    if (left <= 30) {
      lastSum += std::abs(shown.Minutes - left);
      ++lastCount;
    }
    f.Smallest = std::min(f.Smallest, shown.Minutes);
    f.Largest = std::max(f.Largest, shown.Minutes);
    if (before.Kind == shown.Kind) {
      // The move is measured from a one-minute countdown: 40 then 39 moves 0, and 40 then 45 moves
      // 6. It is only measured while the kind stays the same.
      f.LargestMove = std::max(f.LargestMove, std::abs(shown.Minutes - (before.Minutes - 1)));
      // At its floor of one minute the figure has nothing left to count.
      still = shown.Minutes == before.Minutes && shown.Minutes > 1 ? still + 1 : 0;
      f.LongestStill = std::max(f.LongestStill, still);
    }
  }
  // With no known minute, or none within the last 30, the error stays 0.
  if (f.KnownMinutes > 0) f.WholeRunError = wholeSum / f.KnownMinutes;
  if (lastCount > 0) f.LastHalfHourError = lastSum / lastCount;
  return f;
}

ReplayTrace StitchedPwrstatRun(const std::string& path) {
  // Its stretches of discharge, put in the order of their charge: together they go from 99 %
  // to 2 % as one run would.
  struct Row {
    int Minute;
    int Percent;
    double Watts;
  };
  std::vector<std::vector<Row>> stretches;
  std::ifstream file(path);
  std::string line;
  // Skips the first line, a header.
  std::getline(file, line);
  int previousMinute = -1;
  int previousPercent = -1;
  while (std::getline(file, line)) {
    int percent = 0;
    int charging = 0;
    double watts = 0;
    char session[32];
    int hour = 0;
    int minute = 0;
    // Expects the percent, a charging flag, the watts, a text field up to the next comma, then
    // hour:minute. Any line that does not give all six is skipped.
    if (std::sscanf(line.c_str(), "%d,%d,%lf,%31[^,], %d:%d", &percent, &charging, &watts, session,
                    &hour, &minute) != 6) {
      continue;
    }
    const int at = hour * 60 + minute;
    // A charging row ends the stretch, so the next discharge row starts a new one.
    if (charging) {
      previousMinute = -1;
      continue;
    }
    // A new stretch starts when the clock went back (past midnight, say), more than 5 minutes
    // passed, or the percent rose.
    if (previousMinute < 0 || at < previousMinute || at - previousMinute > 5 ||
        percent > previousPercent) {
      stretches.emplace_back();
    }
    stretches.back().push_back({at, percent, watts});
    previousMinute = at;
    previousPercent = percent;
  }
  std::erase_if(stretches, [](const auto& s) { return s.size() < 10; });
  // Sorted by starting percent, highest first, so that the stretches chain downwards. The lowest
  // one's last level becomes empty.
  std::sort(stretches.begin(), stretches.end(),
            [](const auto& a, const auto& b) { return a.front().Percent > b.front().Percent; });

  const int empty = stretches.back().back().Percent;
  std::vector<std::pair<double, BatteryState>> readings;
  double offset = 0;
  for (const auto& stretch : stretches) {
    // Maps the stretch's first minute onto offset. With offset 0 and a first minute of 600, a row
    // at 605 lands at 5.
    const double begin = offset - stretch.front().Minute;
    for (const Row& row : stretch) {
      readings.push_back({begin + row.Minute, OnBattery(row.Percent - empty, row.Watts)});
    }
    // The next stretch starts one minute after this one's last row, and the final offset is the
    // run's end.
    offset = begin + stretch.back().Minute + 1;
  }
  ReplayTrace trace;
  trace.Name = "pwrstat";
  trace.EndMinute = offset;
  trace.Minutes = EveryMinute(readings, trace.EndMinute);
  return trace;
}

std::vector<BatterymStretch> BatterymStretches(const std::string& path, double leastMinutes) {
  struct Line {
    std::int64_t At;
    int Percent;
    bool Charging;
  };
  std::vector<Line> lines;
  std::ifstream file(path);
  std::string text;
  while (std::getline(file, text)) {
    std::tm tm{};
    int percent = 0;
    char status[16];
    // Reads a timestamp, skips whatever follows the seconds up to a space, then reads "N% status".
    // timegm reads the time as UTC.
    if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d%*[^ ] %d%% %15s", &tm.tm_year, &tm.tm_mon,
                    &tm.tm_mday, &tm.tm_hour, &tm.tm_min, &tm.tm_sec, &percent, status) != 8) {
      continue;
    }
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    lines.push_back(
        {static_cast<std::int64_t>(timegm(&tm)), percent, std::string(status) == "Charging"});
  }

  // A stretch of discharge ends where the mains comes back, the gauge rises, or the lines stop
  // for longer than the gauge ever takes for a percent (the machine slept).
  constexpr std::int64_t kGap = 20 * 60;
  std::vector<BatterymStretch> result;
  std::size_t i = 0;
  while (i < lines.size()) {
    if (lines[i].Charging) {
      ++i;
      continue;
    }
    std::size_t last = i;
    // Grows the stretch while the mains stays off, lines come at most kGap apart and the percent
    // does not rise.
    while (last + 1 < lines.size() && !lines[last + 1].Charging &&
           lines[last + 1].At - lines[last].At <= kGap &&
           lines[last + 1].Percent <= lines[last].Percent) {
      ++last;
    }
    // It ends at the plug-in, but no later than the gauge would have left its last level at
    // the stretch's own pace: the owner may have left the machine idle before plugging in.
    const bool plugged = last + 1 < lines.size() && lines[last + 1].Charging &&
                         lines[last + 1].At - lines[last].At <= kGap;
    // Seconds per percent over the stretch. A fall from 80 to 60 over 100 minutes gives 300, so a
    // plug-in 40 minutes after the last line ends the stretch 5 minutes after it. With no fall,
    // perPercent is 0 and the stretch ends at its last line.
    const double drop = lines[i].Percent - lines[last].Percent;
    const std::int64_t perPercent =
        drop > 0 ? static_cast<std::int64_t>((lines[last].At - lines[i].At) / drop) : 0;
    const std::int64_t end =
        plugged ? std::min(lines[last + 1].At, lines[last].At + perPercent) : lines[last].At;
    const double minutes = static_cast<double>(end - lines[i].At) / 60;
    // Too short a stretch is dropped, though i still moves past it.
    if (minutes >= leastMinutes) {
      BatterymStretch stretch;
      std::vector<std::pair<double, BatteryState>> readings;
      const int empty = lines[last].Percent;
      for (std::size_t k = i; k <= last; ++k) {
        const double at = static_cast<double>(lines[k].At - lines[i].At) / 60;
        readings.push_back({at, OnBattery(lines[k].Percent - empty)});
        stretch.Samples.push_back({at, static_cast<double>(lines[k].Percent - empty)});
      }
      // The last sample puts level 0 at the stretch's end, one level below its last line.
      stretch.Samples.push_back({minutes, 0});
      stretch.Plugged = plugged;
      char name[64];
      std::snprintf(name, sizeof name, "batterym@%zu", i);
      stretch.Trace.Name = name;
      stretch.Trace.EndMinute = minutes;
      stretch.Trace.Minutes = EveryMinute(readings, minutes);
      result.push_back(std::move(stretch));
    }
    i = last + 1;
  }
  return result;
}
