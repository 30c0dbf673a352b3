#include "power/TBatteryDialog.h"

#include <cstdio>
#include "commands/CommandIds.h"
#include "platform/battery/BatteryApi.h"

#include "platform/dialog/TCheckBox.h"
#include "platform/dialog/TScrollBar.h"
#include "platform/dialog/TStatic.h"
#include "platform/help/HelpApi.h"
#include "power/BatteryOptions.h"
#include "power/BatteryText.h"

namespace {

constexpr int kStartOnBattery = 1401;
constexpr int kStopOnMains = 1402;
constexpr int kStateText = 1403;
constexpr int kWearText = 1404;
constexpr int kMinimumBar = 1405;
constexpr int kMinimumText = 1406;
constexpr int kBatteryHelp = CM_BATTERY;

}  // namespace

TBatteryDialog::TBatteryDialog(TWindow* parent, const char* name) : TDialog(parent, name) {
  StartCheck = std::make_unique<TCheckBox>(this, kStartOnBattery);
  StopCheck = std::make_unique<TCheckBox>(this, kStopOnMains);
  StateText = std::make_unique<TStatic>(this, kStateText, 256);
  WearText = std::make_unique<TStatic>(this, kWearText, 256);
  MinimumBar = std::make_unique<TScrollBar>(this, kMinimumBar);
  MinimumText = std::make_unique<TStatic>(this, kMinimumText, 32);
}

TBatteryDialog::~TBatteryDialog() = default;

const ResponseTable& TBatteryDialog::Table() {
  static const ResponseTable table(&TDialog::Table(),
                                   {
                                       OnChild(IDOK, &TBatteryDialog::Ok),
                                       OnChild(IDHELP, &TBatteryDialog::HandleHelp),
                                       OnChild(kMinimumBar, &TBatteryDialog::HandleMinimumScroll),
                                   });
  return table;
}

void TBatteryDialog::SetupWindow() {
  TDialog::SetupWindow();
  if (StartOnBattery) StartCheck->Check();
  if (StopOnMains) StopCheck->Check();
  MinimumBar->LineMagnitude = 1;
  MinimumBar->PageMagnitude = 5;
  MinimumBar->SetRange(0, kMaximumMinimumMinutes);
  MinimumBar->SetPosition(MinimumMinutes);
  ShowMinimum(MinimumMinutes);
  ShowState(GetBatteryState());
}

void TBatteryDialog::ShowMinimum(int minutes) {
  char text[32];
  std::snprintf(text, sizeof text, "%d Minuten", minutes);
  MinimumText->SetText(text);
}

void TBatteryDialog::HandleMinimumScroll(TMessage& msg) {
  // The bar moves itself; the text catches up once a scroll action is finished.
  if (msg.WParam != SB_ENDSCROLL) return;
  ShowMinimum(MinimumBar->GetPosition());
}

void TBatteryDialog::ShowState(const BatteryState& state) {
  StateText->SetText(BatteryStateLine(state).c_str());
  WearText->SetText(BatteryWearLine(state).c_str());
}

void TBatteryDialog::Ok(TMessage& msg) {
  StartOnBattery = StartCheck->GetCheck() == BF_CHECKED ? 1 : 0;
  StopOnMains = StopCheck->GetCheck() == BF_CHECKED ? 1 : 0;
  MinimumMinutes = static_cast<std::int16_t>(MinimumBar->GetPosition());
  WriteBatteryOptions();
  TDialog::Ok(msg);
}

void TBatteryDialog::HandleHelp(TMessage&) {
  WinHelp(HWindow, "zellwart.hlp", HELP_CONTEXT, kBatteryHelp);
}
