#pragma once

#include <memory>

#include "platform/dialog/TDialog.h"

class TCheckBox;
class TRadioButton;
class ScrollBarWithValue;
class TStatic;

// The settings dialog: shows the six settings and, with OK, stores them all in the program and
// in zellwart.ini. Cancel and Esc store nothing.
class TSettingsDialog : public TDialog {
 public:
  TSettingsDialog(TWindow* parent, const char* name);
  ~TSettingsDialog() override;

  void SetupWindow() override;
  void Ok(TMessage& msg) override;

  std::unique_ptr<TRadioButton> ColorButton;
  std::unique_ptr<TRadioButton> GreyButton;
  std::unique_ptr<TRadioButton> CountdownButton;
  std::unique_ptr<TRadioButton> DischargeButton;
  std::unique_ptr<TRadioButton> ManualTimeButton;
  std::unique_ptr<TRadioButton> AutomaticTimeButton;
  std::unique_ptr<TCheckBox> RoundCheck;
  std::unique_ptr<TCheckBox> OnTopCheck;
  std::unique_ptr<ScrollBarWithValue> DowntimeBar;

  const ResponseTable& Responses() const override { return Table(); }
  static const ResponseTable& Table();

 protected:
  void HandleManualTime(TMessage& msg);
  void HandleAutomaticTime(TMessage& msg);
  void HandleDowntimeScroll(TMessage& msg);
  void HandleHelp(TMessage& msg);

 private:
};
