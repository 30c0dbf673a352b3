/*
 * Builds a dialog window from its named template and runs it. Create finds the template and drops
 * any bands asked for. Build then turns dialog units into pixels through the font's base units,
 * and it binds or makes one control per template item. SetupWindow creates those controls in
 * template order and focuses the first enabled tab stop. The dialog keeps the keyboard focus
 * itself, in focus_, and WMKeyDown routes Enter, Esc, F1, Tab and the arrows among its controls.
 * Execute runs a nested loop until CloseWindow sets ended_, then destroys the window and returns
 * result_.
 */
#include "platform/dialog/TDialog.h"

#include <strings.h>
#include <QWidget>
#include <algorithm>
#include <cstring>

#include "platform/dialog/DialogTemplate.h"
#include "platform/dialog/Shade.h"
#include "platform/dialog/TButton.h"
#include "platform/dialog/TCheckBox.h"
#include "platform/dialog/TListBox.h"
#include "platform/dialog/TRadioButton.h"
#include "platform/dialog/TScrollBar.h"
#include "platform/dialog/TStatic.h"
#include "platform/kernel/Kernel.h"
#include "platform/window/ClientView.h"
#include "platform/window/FrameMetrics.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowPeer.h"

namespace {

bool SameClass(const std::string& a, const char* b) {
  return strcasecmp(a.c_str(), b) == 0;
}

}  // namespace

TDialog::TDialog(TWindow* parent, const char* name) : TWindow(parent, ""), Name(name ? name : "") {
  Attr.Style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_DLGFRAME;
  GetObject(GetStockObject(SYSTEM_FONT), sizeof font_, &font_);
}

TDialog::~TDialog() = default;

const ResponseTable& TDialog::Table() {
  static const ResponseTable table(&TWindow::Table(),
                                   {
                                       OnChild(IDOK, &TDialog::Ok),
                                       OnChild(IDCANCEL, &TDialog::Cancel),
                                       OnCommand(IDOK, &TDialog::Ok),
                                       OnCommand(IDCANCEL, &TDialog::Cancel),
                                       OnMessage(WM_KEYDOWN, &TDialog::WMKeyDown),
                                   });
  return table;
}

void TDialog::GetWindowClass(WNDCLASS& wndClass) {
  TWindow::GetWindowClass(wndClass);
  wndClass.hbrBackground = GetStockObject(LTGRAY_BRUSH);
}

BOOL TDialog::Create() {
  // A second call on a dialog that is already created changes nothing and reports success.
  if (HWindow) return TRUE;
  std::optional<DialogTemplate> dialog = DialogTemplate::Find(Name);
  // Without a template of this name creation fails, and Execute then returns -1.
  if (!dialog) return FALSE;
  // From the lowest band up, so that each band's rows are still where the template has them.
  std::sort(leftOut_.begin(), leftOut_.end(), [](Band a, Band b) { return a.top > b.top; });
  for (const Band& band : leftOut_) dialog->LeaveOutBand(band.top, band.height);
  if (!Build(*dialog)) return FALSE;
  return TWindow::Create();
}

void TDialog::MeasureFont() {
  // The base units are those of the font's average letter and its cell height.
  HDC dc = CreateCompatibleDC(0);
  HFONT font = CreateFontIndirect(&font_);
  HGDIOBJ old = SelectObject(dc, font);
  static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  SIZE size;
  // Example: if the 52 letters measure 338 pixels, (338 + 26) / 52 = 7, so the 6.5 average is
  // rounded half up. If the measure fails, the base units keep their earlier values.
  if (GetTextExtentPoint(dc, kLetters, 52, &size)) {
    baseX_ = (size.cx + 26) / 52;
    baseY_ = size.cy;
  }
  SelectObject(dc, old);
  DeleteObject(font);
  DeleteDC(dc);
}

RECT TDialog::MapDialogRect(int x, int y, int w, int h) const {
  RECT r;
  // MulDiv rounds. With baseX_ 8 and baseY_ 16, x 10 maps to 20 pixels and y 8 maps to 16. Width
  // and height are scaled on their own, so the size does not depend on how the origin was rounded.
  r.left = MulDiv(x, baseX_, 4);
  r.top = MulDiv(y, baseY_, 8);
  r.right = r.left + MulDiv(w, baseX_, 4);
  r.bottom = r.top + MulDiv(h, baseY_, 8);
  return r;
}

bool TDialog::Build(const DialogTemplate& dialog) {
  // A template without a font size keeps the font already in font_, which at first is the system
  // font read in the constructor.
  if (dialog.fontSize > 0) {
    font_ = LOGFONT{};
    // Converts points to pixels at 96 per inch: size 8 gives -MulDiv(8, 96, 72) = -11. The
    // negative height asks for a character height rather than a cell height.
    font_.lfHeight = -MulDiv(dialog.fontSize, 96, 72);
    font_.lfWeight = FW_NORMAL;
    std::strncpy(font_.lfFaceName, dialog.fontFace.c_str(), LF_FACESIZE - 1);
  }
  MeasureFont();

  // The dialog is built hidden; Execute is what shows it.
  Attr.Style = dialog.style & ~WS_VISIBLE;
  if (Title.empty()) Title = dialog.caption;
  // The template gives the client area; the frame comes on top of it.
  RECT client = MapDialogRect(dialog.x, dialog.y, dialog.w, dialog.h);
  int side = FrameMetrics::SideFrame(Attr.Style);
  Attr.W = client.right - client.left + 2 * side;
  Attr.H = client.bottom - client.top + 2 * side + FrameMetrics::TopExtra(Attr.Style, false);
  Attr.X = client.left;
  Attr.Y = client.top;
  // The template's position is relative to the parent's view, so it is shifted by that view's
  // origin on screen when the parent has a view.
  if (Parent && Parent->GetPeer() && Parent->GetPeer()->View()) {
    QPoint origin = Parent->GetPeer()->View()->mapToGlobal(QPoint(0, 0));
    Attr.X += origin.x();
    Attr.Y += origin.y();
  }

  controls_.clear();
  shades_.clear();
  for (const DialogTemplate::Item& item : dialog.items) {
    RECT box = MapDialogRect(item.x, item.y, item.w, item.h);
    if (SameClass(item.className, "Shade")) {
      // Shade items become boxes painted by the dialog, not controls. Hidden ones are dropped, and
      // the low byte of the style is what Shade::Draw receives.
      if (item.style & WS_VISIBLE) shades_.push_back({box, static_cast<int>(item.style & 0xFF)});
      continue;
    }
    TControl* control = nullptr;
    // A control made in a derived constructor binds to the first item with its identifier. A
    // control already bound is skipped, so a repeated identifier binds a second object or gets a
    // new control. Identifier -1 never binds.
    for (TWindow* child : Children()) {
      auto* candidate = dynamic_cast<TControl*>(child);
      if (candidate && item.id != -1 && candidate->Attr.Id == item.id &&
          std::find(controls_.begin(), controls_.end(), candidate) == controls_.end()) {
        control = candidate;
        break;
      }
    }
    if (!control) control = MakeControl(item.className, item.id);
    if (!control) continue;  // a class the layer does not know
    control->ControlClass = item.className;
    // The template's style replaces whatever the constructor set, while a title set before
    // creation wins over the template's text.
    control->Attr.Style = item.style;
    control->Attr.X = box.left;
    control->Attr.Y = box.top;
    control->Attr.W = box.right - box.left;
    control->Attr.H = box.bottom - box.top;
    if (control->Title.empty()) control->Title = item.text;
    controls_.push_back(control);
  }
  return true;
}

TControl* TDialog::MakeControl(const std::string& className, int id) {
  if (SameClass(className, "PictureButton") || SameClass(className, "BUTTON")) {
    return new TButton(this, id);
  }
  if (SameClass(className, "STATIC")) return new TStatic(this, id, 256);
  if (SameClass(className, "LISTBOX")) return new TListBox(this, id);
  if (SameClass(className, "RadioButton")) return new TRadioButton(this, id);
  if (SameClass(className, "CheckBox")) return new TCheckBox(this, id);
  if (SameClass(className, "SCROLLBAR")) return new TScrollBar(this, id);
  return nullptr;
}

void TDialog::SetupWindow() {
  // Template order is the order of the controls on screen and of their groups.
  for (TControl* control : controls_) {
    // Controls that already have a window are left as they are.
    if (!control->HWindow) control->Create();
  }
  TWindow::SetupWindow();
  // Cleared first so that the first enabled tab stop is always set and no earlier control is told
  // it lost the focus. With no enabled tab stop, the focus stays null.
  focus_ = nullptr;
  for (TControl* control : controls_) {
    if ((control->Attr.Style & WS_TABSTOP) && control->IsEnabled()) {
      SetFocusControl(control);
      break;
    }
  }
}

void TDialog::Paint(HDC dc, PAINTSTRUCT&) {
  for (const ShadeItem& shade : shades_) Shade::Draw(dc, shade.box, shade.style);
}

TControl* TDialog::Control(int id) const {
  for (TControl* control : controls_) {
    if (control->Attr.Id == id) return control;
  }
  return nullptr;
}

// Example: in A, B, C, D, E where A and D carry WS_GROUP, the group of C is A, B, C and the group
// of D is D, E. The first control starts a group even without the flag, and a control not in the
// dialog gives an empty group.
std::vector<TControl*> TDialog::Group(const TControl* control) const {
  auto it = std::find(controls_.begin(), controls_.end(), control);
  if (it == controls_.end()) return {};
  auto first = it;
  while (first != controls_.begin() && !((*first)->Attr.Style & WS_GROUP)) --first;
  auto last = it + 1;
  while (last != controls_.end() && !((*last)->Attr.Style & WS_GROUP)) ++last;
  return {first, last};
}

void TDialog::SetFocusControl(TControl* control) {
  // Setting the same control again does nothing. The control losing the focus is told before the
  // one gaining it.
  if (control == focus_) return;
  TControl* previous = focus_;
  focus_ = control;
  if (previous && previous->HWindow) previous->FocusChanged();
  if (focus_ && focus_->HWindow) {
    focus_->FocusChanged();
    // Controls with a Qt widget inside take the keyboard themselves. The others' views take
    // Qt's focus, so that assistive technology hears where the focus is; their keys go on to
    // the dialog's frame.
    if (WindowPeer* peer = focus_->GetPeer(); peer && peer->View()) {
      // Controls may overlap by a row (check boxes ten units high, nine apart): the focused
      // one lies on top, so that its focus mark is not painted over.
      peer->View()->raise();
      QWidget* taker = peer->View();
      for (QWidget* inner : peer->View()->findChildren<QWidget*>()) {
        if (inner->focusPolicy() != Qt::NoFocus) {
          taker = inner;
          break;
        }
      }
      taker->setFocus();
    }
  }
}

TControl* TDialog::DefaultButton() const {
  for (TControl* control : controls_) {
    // The button kind is the low four bits of the style. The first default push button in template
    // order wins; failing that, the IDOK control is used, which may be null.
    if (dynamic_cast<TButton*>(control) && (control->ControlStyle() & 0x0F) == BS_DEFPUSHBUTTON) {
      return control;
    }
  }
  return Control(IDOK);
}

void TDialog::PressButton(int id) {
  if (TControl* button = Control(id)) {
    // A disabled button swallows the key.
    if (!button->IsEnabled()) return;
    auto handle = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(button->HWindow));
    SendMessage(HWindow, WM_COMMAND, static_cast<WPARAM>(id), MAKELONG(handle, BN_CLICKED));
  } else {
    // With no control of that identifier the command still goes out, but with no control handle in
    // lParam.
    SendMessage(HWindow, WM_COMMAND, static_cast<WPARAM>(id), 0);
  }
}

void TDialog::MoveFocus(int step) {
  std::vector<TControl*> stops;
  for (TControl* control : controls_) {
    if ((control->Attr.Style & WS_TABSTOP) && control->IsEnabled()) stops.push_back(control);
  }
  if (stops.empty()) return;
  auto it = std::find(stops.begin(), stops.end(), focus_);
  // A focus outside the stops, or no focus at all, goes to the first stop whatever the step.
  // Wrapping: with three stops, the focus on the first and step -1, index -1 gives ((-1 % 3) + 3)
  // % 3 = 2, the last stop.
  int index = it == stops.end() ? 0 : static_cast<int>(it - stops.begin()) + step;
  int count = static_cast<int>(stops.size());
  SetFocusControl(stops[static_cast<size_t>(((index % count) + count) % count)]);
}

bool TDialog::MoveInGroup(int step) {
  // The arrows move among the buttons of a group; other controls use them themselves.
  auto isButton = [](const TControl* c) {
    // Radio buttons count here through their TCheckBox base.
    return dynamic_cast<const TCheckBox*>(c) || dynamic_cast<const TButton*>(c);
  };
  if (!focus_ || !isButton(focus_)) return false;
  std::vector<TControl*> buttons;
  for (TControl* control : Group(focus_)) {
    if (isButton(control) && control->IsEnabled() && control->HWindow) buttons.push_back(control);
  }
  auto it = std::find(buttons.begin(), buttons.end(), focus_);
  // A focused button that is disabled or has no window still takes the arrow, so the key goes no
  // further.
  if (it == buttons.end()) return true;
  const int count = static_cast<int>(buttons.size());
  const int index = static_cast<int>(it - buttons.begin()) + step;
  TControl* next = buttons[static_cast<size_t>(((index % count) + count) % count)];
  SetFocusControl(next);
  // A radio button is chosen by moving onto it, as a click would.
  if (dynamic_cast<TRadioButton*>(next) && next != *it) {
    SendMessage(next->HWindow, WM_KEYDOWN, VK_SPACE, 0);
  }
  return true;
}

void TDialog::WMKeyDown(TMessage& msg) {
  switch (msg.WParam) {
    case VK_RETURN: {
      // Enter presses the focused push button, else the default one.
      bool onButton = dynamic_cast<TButton*>(focus_) && focus_->IsEnabled();
      TControl* button = onButton ? focus_ : DefaultButton();
      PressButton(button ? button->Attr.Id : IDOK);
      break;
    }
    case VK_ESCAPE:
      PressButton(IDCANCEL);
      break;
    case VK_F1:
      // F1 asks for the dialog's help, as its Help button does.
      if (Control(IDHELP)) PressButton(IDHELP);
      break;
    case VK_TAB:
      // GetKeyState is negative while Shift is held, so Shift+Tab steps back.
      MoveFocus(GetKeyState(VK_SHIFT) < 0 ? -1 : 1);
      break;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
      // When the focus is not on a button, the arrow goes on to the focused control.
      if (MoveInGroup(msg.WParam == VK_RIGHT || msg.WParam == VK_DOWN ? 1 : -1)) break;
      [[fallthrough]];
    default:
      // Space and the arrows belong to the focused control.
      if (focus_ && focus_->HWindow) {
        SendMessage(focus_->HWindow, WM_KEYDOWN, msg.WParam, msg.LParam);
      }
      break;
  }
}

int TDialog::Execute() {
  // Reset on every call; until CloseWindow sets a result, the answer is IDCANCEL.
  IsModal = TRUE;
  ended_ = false;
  result_ = IDCANCEL;
  if (!Create()) return -1;
  Kernel& core = Kernel::Current();
  if (WindowPeer* peer = GetPeer(); peer && peer->Frame()) {
    peer->Frame()->setWindowModality(Qt::ApplicationModal);
    peer->SetVisible(true);
  }
  // The loop runs until ended_ turns true. A failing loop makes the result -1, and the dialog is
  // destroyed either way.
  if (!core.RunModalLoop(HWindow, [this] { return ended_; })) {
    result_ = -1;
  }
  Destroy();
  return result_;
}

void TDialog::CloseWindow(int result) {
  // A modal dialog only records its result here; Execute destroys the window once the loop sees
  // ended_.
  if (IsModal) {
    result_ = result;
    ended_ = true;
  } else {
    TWindow::CloseWindow();
  }
}

void TDialog::ShutDownWindow() {
  if (IsModal) {
    // Closing a modal dialog from outside counts as cancel.
    CloseWindow(IDCANCEL);
  } else {
    TWindow::ShutDownWindow();
  }
}

void TDialog::Destroy() {
  // The focus pointer is dropped before the controls' windows are destroyed.
  focus_ = nullptr;
  TWindow::Destroy();
}

void TDialog::Ok(TMessage&) {
  // Ok ends the dialog only when CanClose agrees; Cancel never asks.
  if (CanClose()) CloseWindow(IDOK);
}

void TDialog::Cancel(TMessage&) {
  CloseWindow(IDCANCEL);
}
