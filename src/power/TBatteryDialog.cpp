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
constexpr int kBatteryHelp = CM_BATTERY;

}  // namespace

TBatteryDialog::TBatteryDialog(TWindow* parent, const char* name) : TDialog(parent, name) {
  StartCheck = std::make_unique<TCheckBox>(this, kStartOnBattery);
  StopCheck = std::make_unique<TCheckBox>(this, kStopOnMains);
  StateText = std::make_unique<TStatic>(this, kStateText, 256);
  WearText = std::make_unique<TStatic>(this, kWearText, 256);
}

TBatteryDialog::~TBatteryDialog() = default;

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
  ShowState(GetBatteryState());
}

void TBatteryDialog::ShowState(const BatteryState& state) {
  StateText->SetText(BatteryStateLine(state).c_str());
  WearText->SetText(BatteryWearLine(state).c_str());
}

void TBatteryDialog::Ok(TMessage& msg) {
  StartOnBattery = StartCheck->GetCheck() == BF_CHECKED ? 1 : 0;
  StopOnMains = StopCheck->GetCheck() == BF_CHECKED ? 1 : 0;
  WriteBatteryOptions();
  TDialog::Ok(msg);
}

void TBatteryDialog::HandleHelp(TMessage&) {
  WinHelp(HWindow, "zellwart.hlp", HELP_CONTEXT, kBatteryHelp);
}
