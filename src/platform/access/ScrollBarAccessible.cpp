/*
 * Presents a TScrollBar's Qt bar to screen readers as a spin box with a value interface. Each call
 * finds the bar's control again through ControlOf. While no control is found, text and state fall
 * back to the plain widget's, the current value reads 0, the step reads 1 and setting a value does
 * nothing. The name and value texts come from AccessNames, and the accessible parent is the one
 * AccessTree gives for the control.
 */
#include "platform/access/ScrollBarAccessible.h"

#include <QScrollBar>

#include "platform/access/AccessNames.h"
#include "platform/access/AccessTree.h"
#include "platform/dialog/TScrollBar.h"

ScrollBarAccessible::ScrollBarAccessible(QWidget* bar)
    : QAccessibleWidget(bar, QAccessible::SpinBox) {}

TScrollBar* ScrollBarAccessible::ControlOf(const QObject* widget) {
  auto* bar = qobject_cast<const QScrollBar*>(widget);
  auto* control = bar ? dynamic_cast<TScrollBar*>(AccessTree::WindowOf(bar->parent())) : nullptr;
  // The window of the bar's parent can be a control other than this bar's own, so only one whose
  // Widget is this very bar counts.
  return control && control->Widget() == bar ? control : nullptr;
}

QString ScrollBarAccessible::text(QAccessible::Text t) const {
  TScrollBar* control = Control();
  if (!control) return QAccessibleWidget::text(t);
  switch (t) {
    case QAccessible::Name:
      return AccessNames::OfScrollBar(*control);
    case QAccessible::Value:
    case QAccessible::Description:
      return AccessNames::ValueTextOf(*control);
    default:
      return QAccessibleWidget::text(t);
  }
}

QAccessible::State ScrollBarAccessible::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  if (TScrollBar* control = Control()) {
    s.disabled = !control->IsEnabled();
    // Focusable needs both the WS_TABSTOP style and an enabled control.
    s.focusable = (control->Attr.Style & WS_TABSTOP) && control->IsEnabled();
    s.focused = control->HasFocus();
  }
  return s;
}

QAccessibleInterface* ScrollBarAccessible::parent() const {
  if (QAccessibleInterface* frame = AccessTree::ParentOf(Control())) return frame;
  return QAccessibleWidget::parent();
}

void* ScrollBarAccessible::interface_cast(QAccessible::InterfaceType t) {
  if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
  return QAccessibleWidget::interface_cast(t);
}

QVariant ScrollBarAccessible::currentValue() const {
  TScrollBar* control = Control();
  return control ? control->GetPosition() : 0;
}

void ScrollBarAccessible::setCurrentValue(const QVariant& value) {
  TScrollBar* control = Control();
  if (!control || !control->IsEnabled()) return;
  // Goes through the control's own scroll handling as a thumb placed at the given position, so the
  // dialog hears of the change through that path; a value that toInt cannot read becomes 0.
  control->UserScroll(SB_THUMBPOSITION, value.toInt());
}

QVariant ScrollBarAccessible::maximumValue() const {
  auto* bar = qobject_cast<QScrollBar*>(object());
  return bar ? bar->maximum() : 0;
}

QVariant ScrollBarAccessible::minimumValue() const {
  auto* bar = qobject_cast<QScrollBar*>(object());
  return bar ? bar->minimum() : 0;
}

QVariant ScrollBarAccessible::minimumStepSize() const {
  TScrollBar* control = Control();
  return control ? control->LineMagnitude : 1;
}
