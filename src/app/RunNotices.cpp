/*
 * Builds the German texts of the run's desktop notifications and hands each one to
 * ShowNotification with a kind tag, so a new notice of a kind replaces the one before. Write
 * failures, cut-offs and critical battery notices go out with the third field true; the
 * last-minutes notice and the plain low-battery warning go out with it false.
 */
#include "app/RunNotices.h"

#include "platform/notify/NotifyApi.h"
#include "power/BatteryText.h"

namespace {

// The kinds of notice: a later one of a kind takes the place of the one before.
constexpr const char* kLastMinutes = "last-minutes";
// Write failures and cut-offs share this kind, so either notice of a run's end replaces the other.
constexpr const char* kRunEnded = "run-ended";
constexpr const char* kBattery = "battery";

}  // namespace

void NoticeLastMinutes(int remaining) {
  std::string body;
  // 0 means the countdown has run out, and 1 takes the singular "Minute"; every other count takes
  // "Minuten".
  if (remaining == 0) {
    body = "Der Countdown ist abgelaufen.";
  } else if (remaining == 1) {
    body = "Noch 1 Minute bis zum Ende des Countdowns.";
  } else {
    body = "Noch " + std::to_string(remaining) + " Minuten bis zum Ende des Countdowns.";
  }
  ShowNotification({"Letzte Minuten", body, false, kLastMinutes});
}

void NoticeWriteFailure(const std::string& path) {
  ShowNotification({"Lauf beendet",
                    "Die Logdatei " + path + " kann nicht geschrieben werden; der Lauf endet.",
                    true, kRunEnded});
}

void NoticeBatteryLow(bool critical, const BatteryState& state, const RemainingEstimate& left) {
  // When BatteryLowFigures gives nothing, a fixed sentence stands in; the critical notice always
  // ends with the advice to plug in the power supply.
  const std::string figures = BatteryLowFigures(state, left);
  std::string body;
  if (critical) {
    body = (figures.empty() ? "Der Akku ist gleich leer." : figures) +
           "\nSchließen Sie das Netzteil an.";
  } else {
    body = figures.empty() ? "Der Akku wird schwach." : figures;
  }
  ShowNotification({critical ? "Akku fast leer" : "Akku schwach", body, critical, kBattery});
}

void NoticeCutOff(int minutes) {
  ShowNotification({"Lauf beendet",
                    "Der Akku ist gleich leer; der Lauf endet nach " + std::to_string(minutes) +
                        (minutes == 1 ? " Minute." : " Minuten."),
                    true, kRunEnded});
}
