/*
 * Shows the program's six settings and stores them on OK. SetupWindow copies the globals into the
 * controls; the radio buttons for time choice switch the downtime bar on and off while the dialog
 * is open; Ok writes every setting to the globals and to the "Settings" section of zellwart.ini.
 * If any write fails, the globals are restored from a snapshot and the dialog stays open, so
 * nothing is in force that was not stored.
 */
#include "ui/TSettingsDialog.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <tuple>

#include "commands/CommandIds.h"
#include "commands/ControlIds.h"
#include "platform/dialog/MessageBoxApi.h"
#include "platform/dialog/TCheckBox.h"
#include "platform/dialog/TRadioButton.h"
#include "platform/dialog/TScrollBar.h"
#include "platform/dialog/TStatic.h"
#include "platform/file/ProfileApi.h"
#include "platform/help/HelpApi.h"
#include "platform/kernel/WinConstants.h"
#include "platform/window/WindowApi.h"
#include "state/MinutesWord.h"
#include "state/ProgramState.h"
#include "ui/ScrollBarWithValue.h"

namespace {

using namespace SettingsDialogControls;

// Only the fully checked state counts as on.
bool IsChecked(const TCheckBox* box) {
  return box->GetCheck() == BF_CHECKED;
}

bool WriteSetting(const char* key, std::int16_t value) {
  char text[16];
  // A 16-bit value takes at most six characters (as in -32768), so the buffer always holds it.
  std::snprintf(text, sizeof text, "%d", value);
  // True only if the profile write reports success; Ok uses this to decide whether to keep the new
  // settings.
  return WritePrivateProfileString("Settings", key, text, "zellwart.ini") != FALSE;
}

}  // namespace

TSettingsDialog::TSettingsDialog(TWindow* parent, const char* name) : TDialog(parent, name) {
  ColorButton = std::make_unique<TRadioButton>(this, kColor);
  GreyButton = std::make_unique<TRadioButton>(this, kGrey);
  CountdownButton = std::make_unique<TRadioButton>(this, kCountdown);
  DischargeButton = std::make_unique<TRadioButton>(this, kDischarge);
  ManualTimeButton = std::make_unique<TRadioButton>(this, kManualTime);
  AutomaticTimeButton = std::make_unique<TRadioButton>(this, kAutomaticTime);
  RoundCheck = std::make_unique<TCheckBox>(this, kRound);
  OnTopCheck = std::make_unique<TCheckBox>(this, kOnTop);
  // The value text reads "1 Minute" or "5 Minuten", using MinutesWord for the plural.
  DowntimeBar = std::make_unique<ScrollBarWithValue>(
      this, kDowntimeBar, kDowntimeText,
      [](int minutes) { return std::to_string(minutes) + " " + MinutesWord(minutes); });
}

TSettingsDialog::~TSettingsDialog() = default;

const ResponseTable& TSettingsDialog::Table() {
  // Built once on first use, and chained to TDialog's table, so messages not listed here fall
  // through to the base dialog.
  static const ResponseTable table(
      &TDialog::Table(), {
                             OnChild(kManualTime, &TSettingsDialog::HandleManualTime),
                             OnChild(kAutomaticTime, &TSettingsDialog::HandleAutomaticTime),
                             OnChild(kDowntimeBar, &TSettingsDialog::HandleDowntimeScroll),
                             OnChild(IDOK, &TSettingsDialog::Ok),
                             OnChild(IDHELP, &TSettingsDialog::HandleHelp),
                         });
  return table;
}

void TSettingsDialog::SetupWindow() {
  // The base setup runs first, so the controls have windows before they are checked or enabled.
  TDialog::SetupWindow();
  (Color != 0 ? ColorButton : GreyButton)->Check();
  (StartMode == 0 ? CountdownButton : DischargeButton)->Check();
  if (RoundClock != 0) RoundCheck->Check();
  // The clock's shape cannot change while a clock is shown; the box still shows the setting.
  if (ClockWindowHandle != 0) EnableWindow(RoundCheck->HWindow, FALSE);
  if (AlwaysOnTop != 0) OnTopCheck->Check();
  // The downtime bar is editable only with manual time; in automatic mode it stays visible with
  // its value but is disabled.
  if (Automatic != 0) {
    AutomaticTimeButton->Check();
    DowntimeBar->Enable(FALSE);
  } else {
    ManualTimeButton->Check();
    DowntimeBar->Enable(TRUE);
  }
  // A value typed into the file outside the range puts the bar at its nearest end; the text
  // shows the value as read until the first scroll.
  DowntimeBar->Setup(1, 999, 1, 30, Downtime);
}

// Choosing a time mode switches the bar at once, before OK, so the dialog shows what the choice
// means.
void TSettingsDialog::HandleManualTime(TMessage&) {
  DowntimeBar->Enable(TRUE);
}

void TSettingsDialog::HandleAutomaticTime(TMessage&) {
  DowntimeBar->Enable(FALSE);
}

// Hands the bar's notifications on, so its value text updates at the end of each scroll.
void TSettingsDialog::HandleDowntimeScroll(TMessage& msg) {
  DowntimeBar->Scrolled(msg);
}

void TSettingsDialog::Ok(TMessage& msg) {
  // A snapshot of all six values, restored if any write fails.
  const auto before = std::tuple(Color, StartMode, RoundClock, AlwaysOnTop, Automatic, Downtime);
  bool saved = true;
  // If neither button of a pair is checked, the setting keeps its previous value.
  if (IsChecked(ColorButton.get())) Color = 1;
  if (IsChecked(GreyButton.get())) Color = 0;
  // The write comes before && saved, so every setting is still written after an earlier failure.
  saved = WriteSetting("Color", Color) && saved;
  if (IsChecked(CountdownButton.get())) StartMode = 0;
  if (IsChecked(DischargeButton.get())) StartMode = 1;
  saved = WriteSetting("StartMode", StartMode) && saved;
  RoundClock = IsChecked(RoundCheck.get()) ? 1 : 0;
  saved = WriteSetting("RoundClock", RoundClock) && saved;
  AlwaysOnTop = IsChecked(OnTopCheck.get()) ? 1 : 0;
  saved = WriteSetting("AlwaysOnTop", AlwaysOnTop) && saved;
  if (IsChecked(ManualTimeButton.get())) Automatic = 0;
  if (IsChecked(AutomaticTimeButton.get())) Automatic = 1;
  saved = WriteSetting("Automatic", Automatic) && saved;
  // The bar's range of 1 to 999 keeps the value within int16.
  Downtime = static_cast<std::int16_t>(DowntimeBar->Value());
  saved = WriteSetting("Downtime", Downtime) && saved;
  if (!saved) {
    // Nothing is in force that is not stored: the dialog stays open, to try again or cancel.
    std::tie(Color, StartMode, RoundClock, AlwaysOnTop, Automatic, Downtime) = before;
    const std::string text =
        "Die Einstellungen konnten nicht gespeichert werden.\nPrüfen Sie, "
        "ob der Datenträger voll oder die Datei " +
        ProfileFilePath("zellwart.ini") + " schreibgeschützt ist.";
    MessageBox(HWindow, text.c_str(), "Einstellungen speichern", MB_OK | MB_ICONEXCLAMATION);
    // Returns without calling TDialog::Ok, so the dialog stays open for another try or Cancel.
    return;
  }
  // Reached only when all six writes succeeded; the base Ok then closes the dialog.
  TDialog::Ok(msg);
}

void TSettingsDialog::HandleHelp(TMessage&) {
  // Opens the help file at the topic for the settings command.
  WinHelp(HWindow, "zellwart.hlp", HELP_CONTEXT, CM_SETTINGS);
}
