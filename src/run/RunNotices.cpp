/*
 * Turns run events into desktop notifications: each function builds a title and body and passes
 * them to ShowNotification, with a flag that is set for a write failure, a cut-off and a critical
 * battery.
 */
#include "run/RunNotices.h"

#include "platform/notify/NotifyApi.h"

void NoticeLastMinutes(int remaining) {
  std::string body;
  // The countdown's last tick reaches 0, which ends it; 1 needs the singular, so only 2 to 10 take
  // the general text.
  if (remaining == 0) {
    body = "Der Countdown ist abgelaufen.";
  } else if (remaining == 1) {
    body = "Noch 1 Minute bis zum Ende des Countdowns.";
  } else {
    body = "Noch " + std::to_string(remaining) + " Minuten bis zum Ende des Countdowns.";
  }
  ShowNotification({"Zellwart: die letzten Minuten des Countdowns", body, false});
}

void NoticeWriteFailure(const std::string& path) {
  ShowNotification({"Zellwart: Lauf beendet",
                    "Die Logdatei " + path + " kann nicht geschrieben werden; der Lauf endet.",
                    true});
}

void NoticeBatteryLow(bool critical) {
  ShowNotification({critical ? "Zellwart: Akku fast leer" : "Zellwart: Akku schwach",
                    critical ? "Der Akku ist gleich leer. Schließen Sie das Netzteil an."
                             : "Der Akku wird schwach.",
                    critical});
}

void NoticeCutOff(int minutes) {
  // One minute takes the singular "Minute"; every other count, 0 included, takes "Minuten".
  ShowNotification({"Zellwart: Lauf beendet",
                    "Der Akku ist gleich leer; der Lauf endet nach " + std::to_string(minutes) +
                        (minutes == 1 ? " Minute." : " Minuten."),
                    true});
}
