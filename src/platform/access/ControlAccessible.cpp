/*
 * Gives a client view the accessible interface of the TWindow it shows, working out role, name,
 * state and actions from that window's type each time they are asked for. Dialog controls are
 * named through AccessNames. Other windows take their role from the view's AccessNotes and their
 * text from what their surface has drawn, offered through the ReadableText interface when the role
 * is textual. Drawn toolbar buttons from the notes become ToolButtonAccessible children,
 * registered on first request and removed in the destructor.
 */
#include "platform/access/ControlAccessible.h"

#include "platform/access/AccessApi.h"
#include "platform/access/AccessNames.h"
#include "platform/access/AccessNotes.h"
#include "platform/access/AccessTree.h"
#include "platform/access/ToolButtonAccessible.h"
#include "platform/dialog/TButton.h"
#include "platform/dialog/TCheckBox.h"
#include "platform/dialog/TDialog.h"
#include "platform/dialog/TRadioButton.h"
#include "platform/dialog/TStatic.h"
#include "platform/gdi/Surface.h"
#include "platform/window/WindowApi.h"

namespace {

int RoleNote(QWidget* view) {
  const AccessNotes* notes = AccessNotes::Of(view, false);
  return notes ? notes->role : 0;
}

bool IsIcon(const TWindow* window) {
  const auto* label = dynamic_cast<const TStatic*>(window);
  return label && (label->ControlStyle() & 0x0F) == SS_ICON;
}

}  // namespace

ControlAccessible::ControlAccessible(QWidget* view)
    : QAccessibleWidget(view, QAccessible::Client) {}

ControlAccessible::~ControlAccessible() {
  // The button interfaces are held in Qt's registry, so each one is removed there by its id.
  for (QAccessible::Id id : std::as_const(buttons_)) QAccessible::deleteAccessibleInterface(id);
}

TWindow* ControlAccessible::Window() const {
  return AccessTree::WindowOf(object());
}

QAccessible::Role ControlAccessible::role() const {
  TWindow* window = Window();
  if (dynamic_cast<TButton*>(window)) return QAccessible::PushButton;
  if (dynamic_cast<TRadioButton*>(window)) return QAccessible::RadioButton;
  if (dynamic_cast<TCheckBox*>(window)) return QAccessible::CheckBox;
  // The icon test comes before the general static case, so an icon static reads as a graphic and
  // not as text.
  if (IsIcon(window)) return QAccessible::Graphic;
  if (dynamic_cast<TStatic*>(window)) return QAccessible::StaticText;
  // Any other window takes the role noted by SetAccessRole; with no note or another value it stays
  // Client.
  switch (RoleNote(widget())) {
    case ACCESS_TOOLBAR:
      return QAccessible::ToolBar;
    case ACCESS_STATUSBAR:
      return QAccessible::StatusBar;
    default:
      return QAccessible::Client;
  }
}

bool ControlAccessible::IsTextual() const {
  const QAccessible::Role r = role();
  // Client counts as textual, so a plain drawing offers what it drew as readable text.
  return r == QAccessible::StaticText || r == QAccessible::StatusBar || r == QAccessible::Client;
}

QString ControlAccessible::Content() const {
  TWindow* window = Window();
  if (!window) return QString();
  // A static's content is its title as stored, without the mnemonic cleaning that AccessNames
  // applies to control names.
  if (auto* label = dynamic_cast<TStatic*>(window))
    return IsIcon(label) ? QString() : QString::fromUtf8(label->Title);
  if (auto* control = dynamic_cast<TControl*>(window)) return AccessNames::OfControl(*control);
  return window->GetSurface() ? window->GetSurface()->Text() : QString();
}

QString ControlAccessible::text(QAccessible::Text t) const {
  TWindow* window = Window();
  if (!window || t != QAccessible::Name) return QAccessibleWidget::text(t);
  if (IsIcon(window)) return QString();
  if (auto* control = dynamic_cast<TControl*>(window)) return AccessNames::OfControl(*control);
  if (role() == QAccessible::ToolBar) return QString();
  return Content().simplified();
}

QAccessible::State ControlAccessible::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  auto* control = dynamic_cast<TControl*>(Window());
  if (!control) return s;
  // Being focusable needs both the tab-stop style and enablement, so a disabled tab-stop control
  // is not focusable.
  s.disabled = !control->IsEnabled();
  s.focusable = (control->Attr.Style & WS_TABSTOP) && control->IsEnabled();
  s.focused = control->HasFocus();
  if (dynamic_cast<TButton*>(control)) {
    // The low four bits of the style select the kind, so they are compared as a whole value and
    // not tested as a flag.
    s.defaultButton = (control->ControlStyle() & 0x0F) == BS_DEFPUSHBUTTON;
  }
  if (auto* box = dynamic_cast<TCheckBox*>(control)) {
    s.checkable = true;
    s.checked = box->GetCheck() == BF_CHECKED;
  }
  if (IsTextual()) s.selectableText = true;
  return s;
}

QAccessibleInterface* ControlAccessible::parent() const {
  // The accessible parent is the nearest framed ancestor and not the enclosing view, which keeps
  // the tree flat; without one, Qt's widget parent is used.
  if (QAccessibleInterface* frame = AccessTree::ParentOf(Window())) return frame;
  return QAccessibleWidget::parent();
}

int ControlAccessible::childCount() const {
  const AccessNotes* notes = AccessNotes::Of(widget(), false);
  return notes ? static_cast<int>(notes->buttons.size()) : 0;
}

QAccessibleInterface* ControlAccessible::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  // Each button keeps one interface, so that it keeps its place while the bar lives.
  if (!buttons_.contains(index)) {
    buttons_.insert(
        index, QAccessible::registerAccessibleInterface(new ToolButtonAccessible(widget(), index)));
  }
  return QAccessible::accessibleInterface(buttons_.value(index));
}

int ControlAccessible::indexOfChild(const QAccessibleInterface* child) const {
  for (auto it = buttons_.cbegin(); it != buttons_.cend(); ++it) {
    if (QAccessible::accessibleInterface(it.value()) == child) return it.key();
  }
  return -1;
}

void* ControlAccessible::interface_cast(QAccessible::InterfaceType t) {
  // Only textual roles offer the text interface; buttons, check boxes, graphics and toolbars go to
  // the base class.
  if (t == QAccessible::TextInterface && IsTextual()) {
    return static_cast<QAccessibleTextInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(t);
}

QStringList ControlAccessible::actionNames() const {
  TWindow* window = Window();
  QStringList names;
  if (dynamic_cast<TButton*>(window) || dynamic_cast<TRadioButton*>(window)) {
    names << pressAction();
  } else if (dynamic_cast<TCheckBox*>(window)) {
    names << toggleAction();
  }
  if (state().focusable) names << setFocusAction();
  return names;
}

void ControlAccessible::doAction(const QString& actionName) {
  auto* control = dynamic_cast<TControl*>(Window());
  if (!control || !control->IsEnabled()) return;
  // As a click does: the focus comes to the control first, then it is pressed.
  if (TDialog* dialog = control->Dialog(); dialog && (control->Attr.Style & WS_TABSTOP)) {
    dialog->SetFocusControl(control);
  }
  // After the focus step, a set-focus request ends here. Any other action clicks a TButton or
  // sends a Space key-down to a TCheckBox; a control that is neither only receives the focus.
  if (actionName == setFocusAction()) return;
  if (auto* button = dynamic_cast<TButton*>(control)) {
    button->Click();
  } else if (dynamic_cast<TCheckBox*>(control)) {
    SendMessage(control->HWindow, WM_KEYDOWN, VK_SPACE, 0);
  }
}
