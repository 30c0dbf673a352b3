/*
 * Gives the dialog controls their shared behaviour: a light grey child window class named after
 * the template's control class, a way to reach the holding dialog, notifications to the parent and
 * a font that matches the dialog. Enabling and focus changes both end in a full repaint, which
 * subclasses can extend.
 */
#include "platform/dialog/TControl.h"

#include "platform/dialog/TDialog.h"
#include "platform/gdi/GdiApi.h"
#include "platform/window/WindowApi.h"

TControl::TControl(TWindow* parent, int id) : TWindow(parent, "") {
  Attr.Id = id;
  // A dialog's Build replaces these style bits with the template item's style when it binds the
  // control.
  Attr.Style = WS_CHILD | WS_VISIBLE;
}

const ResponseTable& TControl::Table() {
  static const ResponseTable table(&TWindow::Table(),
                                   {
                                       OnMessage(WM_ENABLE, &TControl::WMEnable),
                                       OnMessage(WM_LBUTTONDOWN, &TControl::WMLButtonDown),
                                   });
  return table;
}

void TControl::GetWindowClass(WNDCLASS& wndClass) {
  TWindow::GetWindowClass(wndClass);
  wndClass.hbrBackground = GetStockObject(LTGRAY_BRUSH);
  wndClass.lpszClassName = ControlClass.c_str();
}

TDialog* TControl::Dialog() const {
  return dynamic_cast<TDialog*>(Parent);
}

bool TControl::HasFocus() const {
  TDialog* dialog = Dialog();
  return dialog && dialog->FocusControl() == this;
}

// Does nothing until both the parent and the control have windows. The lParam packs the low word
// of the control's handle with the code in the high word.
void TControl::Notify(UINT code) {
  if (!Parent || !Parent->HWindow || !HWindow) return;
  auto handle = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(HWindow));
  SendMessage(Parent->HWindow, WM_COMMAND, static_cast<WPARAM>(Attr.Id),
              MAKELONG(handle, static_cast<WORD>(code)));
}

HFONT TControl::CreateDialogFont() const {
  LOGFONT font;
  if (TDialog* dialog = Dialog()) {
    font = dialog->DialogFont();
  } else {
    // Outside a dialog, the stock system font is used instead.
    GetObject(GetStockObject(SYSTEM_FONT), sizeof font, &font);
  }
  return CreateFontIndirect(&font);
}

void TControl::EnableChanged() {
  Invalidate(nullptr, TRUE);
}

void TControl::FocusChanged() {
  Invalidate(nullptr, TRUE);
}

void TControl::WMEnable(TMessage&) {
  EnableChanged();
}

void TControl::WMLButtonDown(TMessage& msg) {
  // A click moves the dialog's focus to a control that takes it.
  if (TDialog* dialog = Dialog(); dialog && (Attr.Style & WS_TABSTOP))
    dialog->SetFocusControl(this);
  DefWndProc(msg);
}
