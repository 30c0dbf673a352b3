#pragma once

#include <memory>

#include "platform/battery/BatteryState.h"
#include "platform/battery/ChargeLimitRequest.h"
#include "platform/dialog/TDialog.h"

class ChargeLimitKeeper;
class TButton;
class TCheckBox;
class TScrollBar;
class TStatic;

// "Ladegrenze": the battery's limit now, the switch and the numbers of the user's limit (UPower's
// numbers are its own and shown greyed), the switch that sets it again after a start and a
// wake, and "einmal voll laden". OK stores the choice (section "Battery" of zellwart.ini) and
// sets it; the dialog stays open until the machine has answered, and closes when the limit is
// set as asked. A refusal, or numbers the driver rounded, are shown in the dialog.
class TChargeLimitDialog : public TDialog {
 public:
  static constexpr int kNowText = 1501;
  static constexpr int kOnCheck = 1502;
  static constexpr int kStartBar = 1503;
  static constexpr int kStartText = 1504;
  static constexpr int kEndBar = 1505;
  static constexpr int kEndText = 1506;
  static constexpr int kReapplyCheck = 1507;
  static constexpr int kFullOnce = 1508;
  static constexpr int kAnswerText = 1509;
  static constexpr int kAnswerMore = 1510;

  TChargeLimitDialog(TWindow* parent, const char* name, ChargeLimitKeeper& keeper,
                     const BatteryState& state);
  ~TChargeLimitDialog() override;

  void SetupWindow() override;
  void Ok(TMessage& msg) override;

  std::unique_ptr<TStatic> NowText;
  std::unique_ptr<TCheckBox> OnCheck;
  std::unique_ptr<TScrollBar> StartBar;
  std::unique_ptr<TStatic> StartText;
  std::unique_ptr<TScrollBar> EndBar;
  std::unique_ptr<TStatic> EndText;
  std::unique_ptr<TCheckBox> ReapplyCheck;
  std::unique_ptr<TButton> FullOnceButton;
  std::unique_ptr<TStatic> AnswerText;
  std::unique_ptr<TStatic> AnswerMore;

  const ResponseTable& Responses() const override { return Table(); }
  static const ResponseTable& Table();

 protected:
  void HandleHelp(TMessage& msg);
  void HandleStartScroll(TMessage& msg);
  void HandleEndScroll(TMessage& msg);
  void HandleFullOnce(TMessage& msg);

 private:
  void ShowNumbers();
  void Answered(const ChargeLimitOutcome& outcome, bool closeWhenDone);
  void ShowAnswer(const std::string& text);

  ChargeLimitKeeper& keeper_;
  BatteryState state_;
  // Answers that come after the dialog has gone are dropped.
  std::shared_ptr<TChargeLimitDialog*> self_;
};
