#pragma once

#include "platform/dialog/TDialog.h"

class TCheckBox;
class TRadioButton;
class TScrollBar;
class TStatic;

// The settings dialog: shows the six settings and, with OK, stores them all in the program and
// in zellwart.ini. Cancel and Esc store nothing.
class TSettingsDialog : public TDialog {
 public:
  TSettingsDialog(TWindow* parent, const char* name);
  ~TSettingsDialog() override;

  void SetupWindow() override;
  void Ok(TMessage& msg) override;

  TRadioButton* ColorButton;
  TRadioButton* GreyButton;
  TRadioButton* CountdownButton;
  TRadioButton* DischargeButton;
  TRadioButton* ManualTimeButton;
  TRadioButton* AutomaticTimeButton;
  TCheckBox* RoundCheck;
  TCheckBox* OnTopCheck;
  TScrollBar* DowntimeBar;
  TStatic* DowntimeText;

  const ResponseTable& Responses() const override { return Table(); }
  static const ResponseTable& Table();

 protected:
  void HandleManualTime(TMessage& msg);
  void HandleAutomaticTime(TMessage& msg);
  void HandleDowntimeScroll(TMessage& msg);
  void HandleHelp(TMessage& msg);

 private:
  void EnableDowntime(BOOL enable);
  void ShowDowntime(int minutes);
};
