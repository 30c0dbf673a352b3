#include "app/RunNotices.h"

#include "platform/notify/NotifyApi.h"

void NoticeLastMinutes(int remaining) {
  std::string body;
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
