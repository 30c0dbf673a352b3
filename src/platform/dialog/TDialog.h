#pragma once

#include <memory>
#include <vector>

#include "platform/gdi/GdiApi.h"
#include "platform/window/TWindow.h"

struct DialogTemplate;
class TControl;

// A dialog window, built from the template of its name in the resource script: its size, font,
// caption and controls. Control objects made in a derived constructor bind to the template's
// controls by identifier; the others get a plain control of their class. Execute runs the
// dialog modally on a nested message loop (the timers of other windows keep ticking) until
// CloseWindow(result) ends it; IDOK and IDCANCEL end it by default, and so do Enter and Esc.
class TDialog : public TWindow {
 public:
  TDialog(TWindow* parent, const char* name);
  ~TDialog() override;

  std::string Name;  // the template name
  BOOL IsModal = FALSE;

  BOOL Create() override;
  void SetupWindow() override;
  virtual int Execute();
  using TWindow::CloseWindow;
  virtual void CloseWindow(int result);
  void ShutDownWindow() override;
  void Destroy() override;
  void GetWindowClass(WNDCLASS& wndClass) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;

  virtual void Ok(TMessage& msg);
  virtual void Cancel(TMessage& msg);

  // The dialog font and its base units (pixels per 4 dialog units across, per 8 down).
  const LOGFONT& DialogFont() const { return font_; }
  int BaseUnitX() const { return baseX_; }
  int BaseUnitY() const { return baseY_; }
  // Dialog units to pixels.
  RECT MapDialogRect(int x, int y, int w, int h) const;
  // Before the dialog is created: leaves out the template's rows from top to top + height
  // (dialog units), closing the gap.
  void LeaveOutBand(int top, int height) { leftOut_.push_back({top, height}); }

  // The controls in template order; the one with that identifier, or null.
  const std::vector<TControl*>& Controls() const { return controls_; }
  TControl* Control(int id) const;
  // The controls of the group that holds control: from the last WS_GROUP control at or before
  // it up to the next one.
  std::vector<TControl*> Group(const TControl* control) const;

  // The control with the dialog's keyboard focus (Enter presses it if it is a button).
  TControl* FocusControl() const { return focus_; }
  void SetFocusControl(TControl* control);

  const ResponseTable& Responses() const override { return Table(); }
  static const ResponseTable& Table();

 protected:
  void WMKeyDown(TMessage& msg);

 private:
  struct ShadeItem {
    RECT box;
    int style;
  };

  bool Build(const DialogTemplate& dialog);
  void MeasureFont();
  TControl* MakeControl(const std::string& className, int id);
  // Presses a button as Enter or Esc do: WM_COMMAND with the button's identifier.
  void PressButton(int id);
  TControl* DefaultButton() const;
  void MoveFocus(int step);
  // Moves the focus to the next (1) or previous (−1) button of the focused button's group;
  // false when the focus is not on a button.
  bool MoveInGroup(int step);

  bool ended_ = false;
  int result_ = 0;
  LOGFONT font_;
  int baseX_ = 8;
  int baseY_ = 16;
  std::vector<TControl*> controls_;
  std::vector<ShadeItem> shades_;
  struct Band {
    int top;
    int height;
  };
  std::vector<Band> leftOut_;
  TControl* focus_ = nullptr;
};
