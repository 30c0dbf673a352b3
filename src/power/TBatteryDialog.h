#pragma once

#include "estimate/RemainingEstimate.h"
#include "platform/battery/BatteryState.h"
#include "platform/dialog/TDialog.h"

class TCheckBox;
class TScrollBar;
class TStatic;

// The battery dialog: the battery's live state, remaining time and wear, the two switches of the
// runs that start when the mains is unplugged and stop when it comes back, the shortest such run
// that is kept, and the switch that lets a countdown on battery take the remaining time as its
// expected time. OK stores them in the program and in section "Battery" of zellwart.ini; Cancel
// and Esc store nothing.
class TBatteryDialog : public TDialog {
 public:
  // The main window gives the remaining time it shows at the moment the dialog opens.
  TBatteryDialog(TWindow* parent, const char* name, const RemainingEstimate& left = {});
  ~TBatteryDialog() override;

  void SetupWindow() override;
  void Ok(TMessage& msg) override;
  // Shows a new reading; the main window passes each one on while the dialog is open.
  void ShowState(const BatteryState& state, const RemainingEstimate& left);

  TCheckBox* StartCheck;
  TCheckBox* StopCheck;
  TCheckBox* EstimateCheck;
  TStatic* StateText;
  TStatic* TimeText;
  TStatic* WearText;
  TScrollBar* MinimumBar;
  TStatic* MinimumText;

  const ResponseTable& Responses() const override { return Table(); }
  static const ResponseTable& Table();

 protected:
  void HandleHelp(TMessage& msg);
  void HandleMinimumScroll(TMessage& msg);

 private:
  void ShowMinimum(int minutes);
  RemainingEstimate FirstLeft;
};
