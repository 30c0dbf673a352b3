#include "power/TBatteryDialog.h"

#include <string>

#include "commands/CommandIds.h"
#include "platform/battery/BatteryApi.h"
#include "platform/core/Api.h"
#include "platform/dialog/TCheckBox.h"
#include "platform/dialog/TStatic.h"
#include "platform/help/HelpApi.h"
#include "platform/tray/TrayApi.h"
#include "platform/window/WindowApi.h"
#include "power/BatteryOptions.h"
#include "power/BatteryText.h"
#include "power/StartAtLogin.h"

namespace {

constexpr int kStartOnBattery = 1401;
constexpr int kStopOnMains = 1402;
constexpr int kStateText = 1403;
constexpr int kWearText = 1404;
constexpr int kStayInTray = 1405;
constexpr int kStartAtLogin = 1406;
constexpr int kTrayHint = 1407;
constexpr int kBatteryHelp = CM_BATTERY;

}  // namespace

TBatteryDialog::TBatteryDialog(TWindow* parent, const char* name) : TDialog(parent, name) {
  StartCheck = new TCheckBox(this, kStartOnBattery);
  StopCheck = new TCheckBox(this, kStopOnMains);
  StateText = new TStatic(this, kStateText, 256);
  WearText = new TStatic(this, kWearText, 256);
  TrayCheck = new TCheckBox(this, kStayInTray);
  LoginCheck = new TCheckBox(this, kStartAtLogin);
  TrayHint = new TStatic(this, kTrayHint, 256);
}

TBatteryDialog::~TBatteryDialog() {
  delete StartCheck;
  delete StopCheck;
  delete StateText;
  delete WearText;
  delete TrayCheck;
  delete LoginCheck;
  delete TrayHint;
}

const ResponseTable& TBatteryDialog::Table() {
  static const ResponseTable table(&TDialog::Table(),
                                   {
                                       OnChild(IDOK, &TBatteryDialog::Ok),
                                       OnChild(IDHELP, &TBatteryDialog::HandleHelp),
                                   });
  return table;
}

void TBatteryDialog::SetupWindow() {
  TDialog::SetupWindow();
  if (StartOnBattery) StartCheck->Check();
  if (StopOnMains) StopCheck->Check();
  if (StayInTray) TrayCheck->Check();
  if (StartsAtLogin()) LoginCheck->Check();
  if (!TrayAvailable()) {
    EnableWindow(TrayCheck->HWindow, FALSE);
    TrayHint->SetText("Der Desktop hat keinen Infobereich.");
  }
  ShowState(GetBatteryState());
}

void TBatteryDialog::ShowState(const BatteryState& state) {
  StateText->SetText(BatteryStateLine(state).c_str());
  WearText->SetText(BatteryWearLine(state).c_str());
}

void TBatteryDialog::Ok(TMessage& msg) {
  StartOnBattery = StartCheck->GetCheck() == BF_CHECKED ? 1 : 0;
  StopOnMains = StopCheck->GetCheck() == BF_CHECKED ? 1 : 0;
  StayInTray = TrayCheck->GetCheck() == BF_CHECKED ? 1 : 0;
  WriteBatteryOptions();
  const bool login = LoginCheck->GetCheck() == BF_CHECKED;
  if (login != StartsAtLogin() && !SetStartAtLogin(login)) {
    const std::string text = "Der Eintrag für den Start beim Anmelden kann nicht " +
                             std::string(login ? "angelegt" : "entfernt") + " werden:\n" +
                             AutostartEntryPath();
    MessageBox(HWindow, text.c_str(), "Akku", MB_OK | MB_ICONEXCLAMATION);
  }
  TDialog::Ok(msg);
}

void TBatteryDialog::HandleHelp(TMessage&) {
  WinHelp(HWindow, "zellwart.hlp", HELP_CONTEXT, kBatteryHelp);
}
