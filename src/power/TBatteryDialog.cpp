/*
 * Runs the battery dialog: SetupWindow loads the controls from the BatteryOptions globals and from
 * whether the autostart entry exists, ShowState fills the texts from a reading, and Ok writes the
 * controls back to the globals, to zellwart.ini and to the autostart entry before closing. The
 * scroll bars and radio buttons only change labels and greying while the dialog is open, so
 * nothing is stored before Ok. Shown keeps the last reading for the charge-limit and capacity
 * buttons, and Keeper is borrowed and may be null.
 */
#include "power/TBatteryDialog.h"

#include <cstdio>
#include <string>

#include "commands/CommandIds.h"
#include "platform/battery/BatteryApi.h"
#include "platform/context/Api.h"
#include "platform/dialog/MessageBoxApi.h"
#include "platform/dialog/TButton.h"
#include "platform/dialog/TCheckBox.h"
#include "platform/dialog/TRadioButton.h"
#include "platform/dialog/TScrollBar.h"
#include "platform/dialog/TStatic.h"
#include "platform/file/ProfileApi.h"
#include "platform/help/HelpApi.h"
#include "platform/tray/TrayApi.h"
#include "platform/window/TApplication.h"
#include "platform/window/WindowApi.h"
#include "power/BatteryOptions.h"
#include "power/BatteryText.h"
#include "power/StartAtLogin.h"
#include "power/TChargeLimitDialog.h"
#include "state/MinutesWord.h"

namespace {

// The help topic takes the battery command's own id as its context number.
constexpr int kBatteryHelp = CM_BATTERY;

}  // namespace

TBatteryDialog::TBatteryDialog(TWindow* parent, const char* name, const RemainingEstimate& left,
                               ChargeLimitKeeper* keeper)
    : TDialog(parent, name), FirstLeft(left), Keeper(keeper) {
  StartCheck = std::make_unique<TCheckBox>(this, kStartOnBattery);
  StopCheck = std::make_unique<TCheckBox>(this, kStopOnMains);
  EstimateCheck = std::make_unique<TCheckBox>(this, kCountdownFromEstimate);
  StateText = std::make_unique<TStatic>(this, kStateText, 256);
  TimeText = std::make_unique<TStatic>(this, kTimeText, 256);
  WearText = std::make_unique<TStatic>(this, kWearText, 256);
  MinimumBar = std::make_unique<TScrollBar>(this, kMinimumBar);
  MinimumText = std::make_unique<TStatic>(this, kMinimumText, 32);
  TrayCheck = std::make_unique<TCheckBox>(this, kStayInTray);
  LoginCheck = std::make_unique<TCheckBox>(this, kStartAtLogin);
  TrayHint = std::make_unique<TStatic>(this, kTrayHint, 256);
  PicturesButton = std::make_unique<TRadioButton>(this, kPictures);
  SteadyButton = std::make_unique<TRadioButton>(this, kSteady);
  WattsBar = std::make_unique<TScrollBar>(this, kWattsBar);
  WattsText = std::make_unique<TStatic>(this, kWattsText, 32);
  IdentityText = std::make_unique<TStatic>(this, kIdentityText, 256);
  LimitText = std::make_unique<TStatic>(this, kLimitText, 256);
  LimitButton = std::make_unique<TButton>(this, kChargeLimit);
  CapacityButton = std::make_unique<TButton>(this, kMeasureCapacity);
}

TBatteryDialog::~TBatteryDialog() = default;

const ResponseTable& TBatteryDialog::Table() {
  // Built once on the first call, with TDialog's table as its parent for the messages not listed
  // here.
  static const ResponseTable table(
      &TDialog::Table(), {
                             OnChild(IDOK, &TBatteryDialog::Ok),
                             OnChild(IDHELP, &TBatteryDialog::HandleHelp),
                             OnChild(kMinimumBar, &TBatteryDialog::HandleMinimumScroll),
                             OnChild(kPictures, &TBatteryDialog::HandlePictures),
                             OnChild(kSteady, &TBatteryDialog::HandleSteady),
                             OnChild(kWattsBar, &TBatteryDialog::HandleWattsScroll),
                             OnChild(kChargeLimit, &TBatteryDialog::HandleChargeLimit),
                             OnChild(kMeasureCapacity, &TBatteryDialog::HandleMeasureCapacity),
                         });
  return table;
}

void TBatteryDialog::SetupWindow() {
  // The base setup runs first so the controls are ready before they are checked, ranged and
  // labelled.
  TDialog::SetupWindow();
  if (StartOnBattery) StartCheck->Check();
  if (StopOnMains) StopCheck->Check();
  if (CountdownFromEstimate) EstimateCheck->Check();
  // Arrow clicks move the bar one minute, page clicks five, within 0 to kMaximumMinimumMinutes.
  MinimumBar->LineMagnitude = 1;
  MinimumBar->PageMagnitude = 5;
  MinimumBar->SetRange(0, kMaximumMinimumMinutes);
  MinimumBar->SetPosition(MinimumMinutes);
  ShowMinimum(MinimumMinutes);
  (SteadyLoad ? SteadyButton : PicturesButton)->Check();
  WattsBar->LineMagnitude = 1;
  WattsBar->PageMagnitude = 5;
  WattsBar->SetRange(kLowestLoadWatts, kHighestLoadWatts);
  WattsBar->SetPosition(LoadWatts);
  ShowWatts(LoadWatts);
  // The watts bar and its label are greyed unless the steady load is chosen.
  EnableWatts(SteadyLoad ? TRUE : FALSE);
  if (StayInTray) TrayCheck->Check();
  // The login box mirrors whether the entry file exists; no ini key holds it.
  if (StartsAtLogin()) LoginCheck->Check();
  // A greyed tray box keeps the check it got from StayInTray, so Ok writes the stored value back
  // unchanged.
  if (!TrayAvailable()) {
    EnableWindow(TrayCheck->HWindow, FALSE);
    TrayHint->SetText("Der Desktop hat keinen Infobereich.");
  }
  // The first reading is fetched now, paired with the estimate the main window handed over.
  ShowState(GetBatteryState(), FirstLeft);
}

void TBatteryDialog::ShowMinimum(int minutes) {
  char text[32];
  // MinutesWord picks the word that goes with the count.
  std::snprintf(text, sizeof text, "%d %s", minutes, MinutesWord(minutes));
  MinimumText->SetText(text);
}

void TBatteryDialog::HandleMinimumScroll(TMessage& msg) {
  // The bar moves itself; the text catches up once a scroll action is finished.
  if (msg.WParam != SB_ENDSCROLL) return;
  ShowMinimum(MinimumBar->GetPosition());
}

void TBatteryDialog::EnableWatts(BOOL enable) {
  EnableWindow(WattsBar->HWindow, enable);
  EnableWindow(WattsText->HWindow, enable);
}

void TBatteryDialog::ShowWatts(int watts) {
  char text[16];
  std::snprintf(text, sizeof text, "%d W", watts);
  WattsText->SetText(text);
}

void TBatteryDialog::HandlePictures(TMessage&) {
  // Only the greying changes here; SteadyLoad itself changes only in Ok.
  EnableWatts(FALSE);
}

void TBatteryDialog::HandleSteady(TMessage&) {
  EnableWatts(TRUE);
}

void TBatteryDialog::HandleWattsScroll(TMessage& msg) {
  if (msg.WParam != SB_ENDSCROLL) return;
  ShowWatts(WattsBar->GetPosition());
}

void TBatteryDialog::ShowState(const BatteryState& state, const RemainingEstimate& left) {
  // The reading is kept so the charge limit dialog and the capacity text work from what the dialog
  // shows.
  Shown = state;
  StateText->SetText(BatteryStateLine(state).c_str());
  // Without a battery the time line stays empty rather than reading "Restzeit unbekannt".
  TimeText->SetText(state.Present ? RemainingTimeLine(left).c_str() : "");
  WearText->SetText(BatteryWearLine(state).c_str());
  IdentityText->SetText(BatteryIdentityLine(state).c_str());
  LimitText->SetText(ChargeLimitLine(state).c_str());
  // Setting the limit needs a keeper, a battery and a way to control its limit; any of them
  // missing greys the button.
  EnableWindow(
      LimitButton->HWindow,
      Keeper && state.Present && state.Limit.Control != ChargeLimitControl::None ? TRUE : FALSE);
  EnableWindow(CapacityButton->HWindow, state.Present ? TRUE : FALSE);
}

void TBatteryDialog::Ok(TMessage& msg) {
  // The globals are set before WriteBatteryOptions because it writes them; they hold for this run
  // even when the write fails.
  StartOnBattery = StartCheck->GetCheck() == BF_CHECKED ? 1 : 0;
  StopOnMains = StopCheck->GetCheck() == BF_CHECKED ? 1 : 0;
  CountdownFromEstimate = EstimateCheck->GetCheck() == BF_CHECKED ? 1 : 0;
  // Both bars' ranges, 0 to 60 and 3 to 60, fit in std::int16_t, so the casts keep the position.
  MinimumMinutes = static_cast<std::int16_t>(MinimumBar->GetPosition());
  StayInTray = TrayCheck->GetCheck() == BF_CHECKED ? 1 : 0;
  SteadyLoad = SteadyButton->GetCheck() == BF_CHECKED ? 1 : 0;
  LoadWatts = static_cast<std::int16_t>(WattsBar->GetPosition());
  if (!WriteBatteryOptions()) {
    // The choices hold for this program run; the user learns they will not be there next time.
    const std::string text =
        "Die Einstellungen konnten nicht gespeichert werden.\nPrüfen Sie, "
        "ob der Datenträger voll oder die Datei " +
        ProfileFilePath("zellwart.ini") + " schreibgeschützt ist.";
    MessageBox(HWindow, text.c_str(), "Einstellungen speichern", MB_OK | MB_ICONEXCLAMATION);
  }
  const bool login = LoginCheck->GetCheck() == BF_CHECKED;
  // The entry is touched only when the box differs from the entry's presence, so an unchanged box
  // rewrites nothing; a failed change is reported and the dialog still closes.
  if (login != StartsAtLogin() && !SetStartAtLogin(login)) {
    const std::string text = "Der Eintrag für den Start beim Anmelden kann nicht " +
                             std::string(login ? "angelegt" : "entfernt") + " werden:\n" +
                             AutostartEntryPath();
    MessageBox(HWindow, text.c_str(), "Akku", MB_OK | MB_ICONEXCLAMATION);
  }
  TDialog::Ok(msg);
}

void TBatteryDialog::HandleChargeLimit(TMessage&) {
  if (!Keeper) return;
  // Once the charge limit dialog returns, the battery is read again so the limit line shows any
  // change, with FirstLeft still as the estimate.
  GetApplication()->ExecDialog(new TChargeLimitDialog(this, "CHARGELIMITDIALOG", *Keeper, Shown));
  ShowState(GetBatteryState(), FirstLeft);
}

void TBatteryDialog::HandleMeasureCapacity(TMessage&) {
  // The duration uses LoadWatts as stored, not the bar's current position, and the energy of the
  // shown reading.
  const std::string text = CapacityMeasureText(Shown, LoadWatts) +
                           "\n\nSoll die Messung von selbst beginnen, sobald der Netzstecker "
                           "bei vollem Akku gezogen wird?";
  // The answer is set either way, so No clears an earlier Yes; it is never written to
  // zellwart.ini.
  MeasureCapacityOnUnplug =
      MessageBox(HWindow, text.c_str(), "Kapazität messen", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void TBatteryDialog::HandleHelp(TMessage&) {
  // Opens zellwart.hlp at the battery topic.
  WinHelp(HWindow, "zellwart.hlp", HELP_CONTEXT, kBatteryHelp);
}
