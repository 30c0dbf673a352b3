/*
 * Shows the battery's charge limit and lets the user switch it, set its start and end percentages
 * and ask for one full charge. SetupWindow fills the controls from the stored choice or from the
 * battery's state, and the scroll handlers keep the start below the end. Ok and HandleFullOnce
 * store or send the request through the keeper and disable both action buttons until its callback
 * answers. The callback reaches the dialog only through a weak pointer to self_, so an answer that
 * arrives after the dialog is destroyed is dropped.
 */
#include "power/TChargeLimitDialog.h"

#include <string>

#include "commands/CommandIds.h"
#include "platform/context/Api.h"
#include "platform/dialog/MessageBoxApi.h"
#include "platform/dialog/TButton.h"
#include "platform/dialog/TCheckBox.h"
#include "platform/dialog/TScrollBar.h"
#include "platform/dialog/TStatic.h"
#include "platform/file/ProfileApi.h"
#include "platform/help/HelpApi.h"
#include "platform/window/WindowApi.h"
#include "power/BatteryOptions.h"
#include "power/BatteryText.h"
#include "power/ChargeLimitKeeper.h"

TChargeLimitDialog::TChargeLimitDialog(TWindow* parent, const char* name, ChargeLimitKeeper& keeper,
                                       const BatteryState& state)
    : TDialog(parent, name),
      keeper_(keeper),
      state_(state),
      self_(std::make_shared<TChargeLimitDialog*>(this)) {
  NowText = std::make_unique<TStatic>(this, kNowText, 128);
  OnCheck = std::make_unique<TCheckBox>(this, kOnCheck);
  StartBar = std::make_unique<TScrollBar>(this, kStartBar);
  StartText = std::make_unique<TStatic>(this, kStartText, 16);
  EndBar = std::make_unique<TScrollBar>(this, kEndBar);
  EndText = std::make_unique<TStatic>(this, kEndText, 16);
  ReapplyCheck = std::make_unique<TCheckBox>(this, kReapplyCheck);
  FullOnceButton = std::make_unique<TButton>(this, kFullOnce);
  AnswerText = std::make_unique<TStatic>(this, kAnswerText, 256);
  AnswerMore = std::make_unique<TStatic>(this, kAnswerMore, 256);
}

TChargeLimitDialog::~TChargeLimitDialog() = default;

const ResponseTable& TChargeLimitDialog::Table() {
  // Built once on first call; TDialog's table is handed in as its base, so the dialog's own
  // handlers are added to the base table's entries.
  static const ResponseTable table(&TDialog::Table(),
                                   {
                                       OnChild(IDOK, &TChargeLimitDialog::Ok),
                                       OnChild(IDHELP, &TChargeLimitDialog::HandleHelp),
                                       OnChild(kStartBar, &TChargeLimitDialog::HandleStartScroll),
                                       OnChild(kEndBar, &TChargeLimitDialog::HandleEndScroll),
                                       OnChild(kFullOnce, &TChargeLimitDialog::HandleFullOnce),
                                   });
  return table;
}

void TChargeLimitDialog::SetupWindow() {
  TDialog::SetupWindow();
  NowText->SetText(("Jetzt: " + ChargeLimitText(state_.Limit)).c_str());
  const bool upower = state_.Limit.Control == ChargeLimitControl::UPower;
  // UPower's numbers are its own: the switch alone is the user's.
  const bool on = ChargeLimitChosen ? ChargeLimitOn != 0 : state_.Limit.Enabled;
  if (on) OnCheck->Check();
  if (ReapplyChargeLimit) ReapplyCheck->Check();
  int start = ChargeStart;
  int end = ChargeEnd;
  // Under UPower, or before any stored choice while the battery already limits, the bars start at
  // the battery's own numbers; a missing number keeps the stored one.
  if (upower || (!ChargeLimitChosen && state_.Limit.Enabled)) {
    start = state_.Limit.StartPercent.value_or(start);
    end = state_.Limit.EndPercent.value_or(end);
  }
  for (TScrollBar* bar : {StartBar.get(), EndBar.get()}) {
    bar->LineMagnitude = 1;
    bar->PageMagnitude = 5;
  }
  // Start runs 0..99 and end 1..100, so a start one below the end always exists, which is what the
  // scroll handlers rely on.
  StartBar->SetRange(0, 99);
  EndBar->SetRange(1, 100);
  StartBar->SetPosition(start);
  EndBar->SetPosition(end);
  ShowNumbers();
  // Under UPower the numbers cannot be changed here: all four number controls are greyed and the
  // reason is shown in the answer lines.
  if (upower) {
    for (HWND control : {StartBar->HWindow, EndBar->HWindow, StartText->HWindow, EndText->HWindow})
      EnableWindow(control, FALSE);
    ShowAnswer("Die Zahlen bestimmt UPower.");
  }
}

void TChargeLimitDialog::ShowNumbers() {
  StartText->SetText((std::to_string(StartBar->GetPosition()) + " %").c_str());
  EndText->SetText((std::to_string(EndBar->GetPosition()) + " %").c_str());
}

void TChargeLimitDialog::HandleStartScroll(TMessage& msg) {
  // Acts only when the thumb is released, not on every intermediate scroll message. If start is
  // pushed to 70 while end is 60, end becomes 71.
  if (msg.WParam != SB_ENDSCROLL) return;
  // Charging starts below where it ends.
  if (StartBar->GetPosition() >= EndBar->GetPosition())
    EndBar->SetPosition(StartBar->GetPosition() + 1);
  ShowNumbers();
}

void TChargeLimitDialog::HandleEndScroll(TMessage& msg) {
  if (msg.WParam != SB_ENDSCROLL) return;
  // Mirror of the start rule: end 20 with start 30 moves start to 19, so start stays strictly
  // below end.
  if (EndBar->GetPosition() <= StartBar->GetPosition())
    StartBar->SetPosition(EndBar->GetPosition() - 1);
  ShowNumbers();
}

void TChargeLimitDialog::ShowAnswer(const std::string& text) {
  // Two lines: the first up to its last space that fits, the rest below.
  constexpr size_t kLineChars = 48;
  std::string first = text;
  std::string rest;
  if (text.size() > kLineChars) {
    // rfind from index 48 finds the last space at or before it. A 60-character text with its last
    // such space at 45 splits into the first 45 characters and the 14 after the space; with no
    // space there, the whole text stays on the first line.
    const size_t cut = text.rfind(' ', kLineChars);
    if (cut != std::string::npos) {
      first = text.substr(0, cut);
      rest = text.substr(cut + 1);
    }
  }
  AnswerText->SetText(first.c_str());
  AnswerMore->SetText(rest.c_str());
}

void TChargeLimitDialog::Answered(const ChargeLimitOutcome& outcome, bool closeWhenDone) {
  // Both buttons come back on every answer, whether it closes the dialog, reports success or shows
  // a refusal.
  EnableWindow(FullOnceButton->HWindow, TRUE);
  EnableWindow(Control(IDOK)->HWindow, TRUE);
  // Only a clean success from OK closes the dialog; any message (a refusal or rounded numbers)
  // keeps it open so the user can read it.
  if (outcome.Done && outcome.Message.empty() && closeWhenDone) {
    TDialog::CloseWindow(IDOK);
    return;
  }
  if (outcome.Done && outcome.Message.empty()) {
    ShowAnswer("Gesetzt.");
    return;
  }
  ShowAnswer(outcome.Message.empty() ? "Gesetzt." : outcome.Message);
}

void TChargeLimitDialog::Ok(TMessage&) {
  // Marks that a choice exists, so the next opening takes the switch and the numbers from these
  // stored values instead of the battery.
  ChargeLimitChosen = 1;
  ChargeLimitOn = OnCheck->GetCheck() == BF_CHECKED ? 1 : 0;
  ReapplyChargeLimit = ReapplyCheck->GetCheck() == BF_CHECKED ? 1 : 0;
  // UPower's numbers are never stored; the stored start and end stay as they were.
  if (state_.Limit.Control != ChargeLimitControl::UPower) {
    ChargeStart = static_cast<std::int16_t>(StartBar->GetPosition());
    ChargeEnd = static_cast<std::int16_t>(EndBar->GetPosition());
  }
  // A failed write is only reported; the limit is still sent to the keeper below, so the machine
  // can change even when the setting is not saved.
  if (!WriteBatteryOptions()) {
    const std::string text =
        "Die Einstellungen konnten nicht gespeichert werden.\nPrüfen Sie, "
        "ob der Datenträger voll oder die Datei " +
        ProfileFilePath("zellwart.ini") + " schreibgeschützt ist.";
    MessageBox(HWindow, text.c_str(), "Einstellungen speichern", MB_OK | MB_ICONEXCLAMATION);
  }
  ShowAnswer("Wird gesetzt...");
  // Both buttons stay disabled until Answered runs, so a second request cannot start while one is
  // pending.
  EnableWindow(Control(IDOK)->HWindow, FALSE);
  EnableWindow(FullOnceButton->HWindow, FALSE);
  keeper_.Apply(state_, [self = std::weak_ptr<TChargeLimitDialog*>(self_)](
                            const ChargeLimitOutcome& outcome) {
    if (auto dialog = self.lock()) (*dialog)->Answered(outcome, true);
  });
}

void TChargeLimitDialog::HandleFullOnce(TMessage&) {
  ShowAnswer("Wird gesetzt...");
  EnableWindow(Control(IDOK)->HWindow, FALSE);
  EnableWindow(FullOnceButton->HWindow, FALSE);
  keeper_.ChargeFullOnce(state_, [self = std::weak_ptr<TChargeLimitDialog*>(self_)](
                                     const ChargeLimitOutcome& outcome) {
    // A failure goes through Answered without closing; success is handled here, since a full
    // charge needs its own text and must not close the dialog.
    if (!outcome.Done) {
      if (auto dialog = self.lock()) (*dialog)->Answered(outcome, false);
      return;
    }
    if (auto dialog = self.lock()) {
      (*dialog)->ShowAnswer("Der Akku lädt einmal voll; danach gilt die Ladegrenze wieder.");
      EnableWindow((*dialog)->Control(IDOK)->HWindow, TRUE);
      EnableWindow((*dialog)->FullOnceButton->HWindow, TRUE);
    }
  });
}

void TChargeLimitDialog::HandleHelp(TMessage&) {
  WinHelp(HWindow, "zellwart.hlp", HELP_CONTEXT, CM_BATTERY);
}
