#pragma once

#include <memory>

#include "platform/battery/BatteryState.h"
#include "platform/dialog/TDialog.h"

class TCheckBox;
class TScrollBar;
class TStatic;

// The battery dialog: the battery's live state and wear, the two switches of the runs that start
// when the mains is unplugged and stop when it comes back, and the shortest such run that is
// kept. OK stores them in the program and in section "Battery" of zellwart.ini; Cancel and Esc
// store nothing.
class TBatteryDialog : public TDialog {
 public:
  TBatteryDialog(TWindow* parent, const char* name);
  ~TBatteryDialog() override;

  void SetupWindow() override;
  void Ok(TMessage& msg) override;
  // Shows a new reading; the main window passes each one on while the dialog is open.
  void ShowState(const BatteryState& state);

  std::unique_ptr<TCheckBox> StartCheck;
  std::unique_ptr<TCheckBox> StopCheck;
  std::unique_ptr<TStatic> StateText;
  std::unique_ptr<TStatic> WearText;
  std::unique_ptr<TScrollBar> MinimumBar;
  std::unique_ptr<TStatic> MinimumText;

  const ResponseTable& Responses() const override { return Table(); }
  static const ResponseTable& Table();

 protected:
  void HandleHelp(TMessage& msg);
  void HandleMinimumScroll(TMessage& msg);

 private:
  void ShowMinimum(int minutes);
};
