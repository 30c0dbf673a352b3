#pragma once

#include <string>

#include "platform/window/TWindow.h"

struct DialogTemplate;
class TDialog;

// The base of the dialog controls. A control object made in a dialog's constructor with a
// control identifier takes the place, size, text, style and class of the template's control
// with that identifier when the dialog is created; the template's class decides the look.
class TControl : public TWindow {
 public:
  TControl(TWindow* parent, int id);

  // The control class of the template ("PictureButton", "LISTBOX", ...).
  std::string ControlClass;

  void GetWindowClass(WNDCLASS& wndClass) override;
  BOOL IsEnabled() const { return (Attr.Style & WS_DISABLED) ? FALSE : TRUE; }
  // The dialog that holds the control, or null.
  TDialog* Dialog() const;
  // Whether the dialog's keyboard focus is on this control.
  bool HasFocus() const;

  // The dialog's focus came to the control or left it; the default repaints it.
  virtual void FocusChanged();

  // The style bits of the control's own kind (the low word).
  UINT ControlStyle() const { return Attr.Style & 0xFFFF; }

  const ResponseTable& Responses() const override { return Table(); }
  static const ResponseTable& Table();

 protected:
  // Tells the parent about something the user did: WM_COMMAND with the control identifier and
  // the notification code.
  void Notify(UINT code);
  // A font like the dialog's, for drawing the control's text; the caller deletes it.
  HFONT CreateDialogFont() const;
  // Enabling and disabling repaints the control; controls with widgets of their own follow.
  virtual void EnableChanged();
  void WMEnable(TMessage& msg);
  void WMLButtonDown(TMessage& msg);
};
