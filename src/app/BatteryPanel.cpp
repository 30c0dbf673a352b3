#include "app/BatteryPanel.h"

#include "commands/CommandIds.h"
#include "history/EarlierDischarges.h"
#include "platform/context/Api.h"
#include "platform/kernel/TimeApi.h"
#include "platform/menu/MenuApi.h"
#include "power/BatteryText.h"
#include "power/TBatteryDialog.h"
#include "report/ReportMenuItem.h"
#include "ui/TStatusBar.h"

BatteryPanel::BatteryPanel(HWND window, TStatusBar& statusBar, UINT estimateTimer)
    : window_(window), statusBar_(statusBar), estimateTimer_(estimateTimer) {}

void BatteryPanel::Read(const BatteryState& battery, const std::string& loadNote) {
  remaining_.Feed(battery, CurrentTime());
  Show(battery, loadNote);
}

void BatteryPanel::Woke(const BatteryState& battery, const std::string& loadNote) {
  remaining_.Restart(CurrentTime());
  Show(battery, loadNote);
}

void BatteryPanel::LearnFrom(std::function<HistoryStore*()> store) {
  // Read when the remaining time first needs the earlier runs, for its first figure on battery.
  remaining_.SetHistory([store = std::move(store)]() -> std::optional<DischargeProfile> {
    HistoryStore* opened = store();
    if (!opened) return std::nullopt;
    return EarlierDischarges(*opened);
  });
}

void BatteryPanel::ShowState(const BatteryState& battery, const std::string& loadNote) {
  std::string text = BatteryStatusText(battery, remaining_.Shown());
  if (!loadNote.empty()) text = text.empty() ? loadNote : text + " · " + loadNote;
  statusBar_.SetStateText(text.c_str());
}

void BatteryPanel::Show(const BatteryState& battery, const std::string& loadNote) {
  ShowState(battery, loadNote);
  ShowMenuItem(battery.Present);
  if (dialog_) dialog_->ShowState(battery, remaining_.Shown());
  // Only a remaining time that is shown or being worked out counts down between readings; a
  // machine without a battery, or with one full or held at a limit, sleeps until the next one.
  const bool counting = battery.Present && remaining_.Shown().Kind != EstimateKind::None;
  if (counting && !timerSet_) {
    timerSet_ = SetTimer(window_, estimateTimer_, kEstimateEveryMs, nullptr) != 0;
  } else if (!counting && timerSet_) {
    KillTimer(window_, estimateTimer_);
    timerSet_ = false;
  }
}

void BatteryPanel::ShowMenuItem(bool show) {
  if (show == itemShown_) return;
  itemShown_ = show;
  HMENU menu = GetMenu(window_);
  if (!show) {
    DeleteMenu(menu, CM_BATTERY, MF_BYCOMMAND);
    DeleteMenu(menu, CM_BATTERYDAY, MF_BYCOMMAND);
    return;
  }
  AddReportItem(menu);
  // "Akku…" in the pull-down menu of the settings, right after them; "Akkuverlauf" at the end
  // of the log's.
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    HMENU popup = GetSubMenu(menu, i);
    if (popup && GetMenuItemID(popup, 0) == CM_SETTINGS) {
      InsertMenu(popup, 1, MF_BYPOSITION | MF_STRING, CM_BATTERY, "&Akku...");
    }
    if (popup && GetMenuItemID(popup, 0) == CM_LIST) {
      AppendMenu(popup, MF_STRING, CM_BATTERYDAY, "Akku&verlauf");
    }
  }
}
