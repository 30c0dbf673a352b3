#pragma once

#include <memory>

#include "estimate/RemainingEstimate.h"
#include "platform/battery/BatteryState.h"
#include "platform/dialog/TDialog.h"

class ChargeLimitKeeper;
class TButton;
class TCheckBox;
class TRadioButton;
class TScrollBar;
class TStatic;

// The battery dialog: the battery's live state, remaining time and wear, the two switches of the
// runs that start when the mains is unplugged and stop when it comes back, the shortest such run
// that is kept, the load of a discharge run (the pictures, or a steady load at a target power),
// the switch that lets a countdown on battery take the remaining time as its expected time, and
// the two switches that keep the program there: an icon in the tray (greyed, with the reason,
// where the desktop has no tray) and the start at login; and the battery itself: what it tells
// of itself, its charge limit with the button to set it ("Ladegrenze…", TChargeLimitDialog)
// and the measurement of its capacity ("Kapazität messen…", TCapacityDialog). OK stores them in the
// program, in section "Battery" of zellwart.ini and in the autostart entry; Cancel and Esc store
// nothing.
class TBatteryDialog : public TDialog {
 public:
  // The controls of the dialog's template BATTERYDIALOG.
  static constexpr int kStartOnBattery = 1401;
  static constexpr int kStopOnMains = 1402;
  static constexpr int kStateText = 1403;
  static constexpr int kWearText = 1404;
  static constexpr int kMinimumBar = 1405;
  static constexpr int kMinimumText = 1406;
  static constexpr int kTimeText = 1407;
  static constexpr int kCountdownFromEstimate = 1408;
  static constexpr int kPictures = 1409;
  static constexpr int kSteady = 1410;
  static constexpr int kWattsBar = 1411;
  static constexpr int kWattsText = 1412;
  static constexpr int kStayInTray = 1417;
  static constexpr int kStartAtLogin = 1418;
  static constexpr int kTrayHint = 1419;
  static constexpr int kIdentityText = 1420;
  static constexpr int kLimitText = 1421;
  static constexpr int kChargeLimit = 1422;
  static constexpr int kMeasureCapacity = 1423;

  // The main window gives the remaining time it shows at the moment the dialog opens.
  // The keeper sets the charge limit ("Ladegrenze…" is greyed without one).
  TBatteryDialog(TWindow* parent, const char* name, const RemainingEstimate& left = {},
                 ChargeLimitKeeper* keeper = nullptr);
  ~TBatteryDialog() override;

  void SetupWindow() override;
  void Ok(TMessage& msg) override;
  // Shows a new reading; the main window passes each one on while the dialog is open.
  void ShowState(const BatteryState& state, const RemainingEstimate& left);

  std::unique_ptr<TCheckBox> StartCheck;
  std::unique_ptr<TCheckBox> StopCheck;
  std::unique_ptr<TCheckBox> EstimateCheck;
  std::unique_ptr<TCheckBox> TrayCheck;
  std::unique_ptr<TCheckBox> LoginCheck;
  std::unique_ptr<TStatic> TrayHint;
  std::unique_ptr<TStatic> StateText;
  std::unique_ptr<TStatic> TimeText;
  std::unique_ptr<TStatic> WearText;
  std::unique_ptr<TScrollBar> MinimumBar;
  std::unique_ptr<TStatic> MinimumText;
  std::unique_ptr<TRadioButton> PicturesButton;
  std::unique_ptr<TRadioButton> SteadyButton;
  std::unique_ptr<TScrollBar> WattsBar;
  std::unique_ptr<TStatic> WattsText;
  std::unique_ptr<TStatic> IdentityText;
  std::unique_ptr<TStatic> LimitText;
  std::unique_ptr<TButton> LimitButton;
  std::unique_ptr<TButton> CapacityButton;

  const ResponseTable& Responses() const override { return Table(); }
  static const ResponseTable& Table();

 protected:
  void HandleHelp(TMessage& msg);
  void HandleMinimumScroll(TMessage& msg);
  void HandlePictures(TMessage& msg);
  void HandleSteady(TMessage& msg);
  void HandleWattsScroll(TMessage& msg);
  void HandleChargeLimit(TMessage& msg);
  void HandleMeasureCapacity(TMessage& msg);

 private:
  void ShowMinimum(int minutes);
  void EnableWatts(BOOL enable);
  void ShowWatts(int watts);
  RemainingEstimate FirstLeft;
  ChargeLimitKeeper* Keeper;
  BatteryState Shown;
};
