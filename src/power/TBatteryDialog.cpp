#include "power/TBatteryDialog.h"

#include "commands/CommandIds.h"
#include "platform/battery/BatteryApi.h"
#include "platform/dialog/TCheckBox.h"
#include "platform/dialog/TStatic.h"
#include "platform/help/HelpApi.h"
#include "power/BatteryOptions.h"
#include "power/BatteryText.h"

namespace {

constexpr int kStartOnBattery = 1401;
constexpr int kStopOnMains = 1402;
constexpr int kStateText = 1403;
constexpr int kWearText = 1404;
constexpr int kTimeText = 1405;
constexpr int kCountdownFromEstimate = 1406;
constexpr int kBatteryHelp = CM_BATTERY;

}  // namespace

TBatteryDialog::TBatteryDialog(TWindow* parent, const char* name, const RemainingEstimate& left)
    : TDialog(parent, name), FirstLeft(left) {
  StartCheck = new TCheckBox(this, kStartOnBattery);
  StopCheck = new TCheckBox(this, kStopOnMains);
  EstimateCheck = new TCheckBox(this, kCountdownFromEstimate);
  StateText = new TStatic(this, kStateText, 256);
  TimeText = new TStatic(this, kTimeText, 256);
  WearText = new TStatic(this, kWearText, 256);
}

TBatteryDialog::~TBatteryDialog() {
  delete StartCheck;
  delete StopCheck;
  delete EstimateCheck;
  delete StateText;
  delete TimeText;
  delete WearText;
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
  if (CountdownFromEstimate) EstimateCheck->Check();
  ShowState(GetBatteryState(), FirstLeft);
}

void TBatteryDialog::ShowState(const BatteryState& state, const RemainingEstimate& left) {
  StateText->SetText(BatteryStateLine(state).c_str());
  TimeText->SetText(state.Present ? RemainingTimeLine(left).c_str() : "");
  WearText->SetText(BatteryWearLine(state).c_str());
}

void TBatteryDialog::Ok(TMessage& msg) {
  StartOnBattery = StartCheck->GetCheck() == BF_CHECKED ? 1 : 0;
  StopOnMains = StopCheck->GetCheck() == BF_CHECKED ? 1 : 0;
  CountdownFromEstimate = EstimateCheck->GetCheck() == BF_CHECKED ? 1 : 0;
  WriteBatteryOptions();
  TDialog::Ok(msg);
}

void TBatteryDialog::HandleHelp(TMessage&) {
  WinHelp(HWindow, "zellwart.hlp", HELP_CONTEXT, kBatteryHelp);
}
